// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "AccessibleName.h"
#include "DefinitionText.h"
#include "EReadError.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TestForm.h"

using forms::FormLayout;

namespace {

// Well formed; the broken definitions below each change one spot of it.
// Created in one order, visited by Tab in another.
constexpr std::string_view kDefinition = R"(object TestForm: TTestForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Проба'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = 'Times New Roman'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 19
  object Label1: TLabel
    Left = 8
    Top = 2
    Width = 30
    Height = 19
    Caption = 'Имя'
    Font.Charset = RUSSIAN_CHARSET
    Font.Height = -24
    Font.Name = 'Times New Roman'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 8
    Top = 24
    Width = 100
    Height = 27
    TabOrder = 2
  end
  object Button1: TButton
    Left = 120
    Top = 24
    Width = 49
    Height = 25
    Caption = 'Жми'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Edit2: TEdit
    Left = 180
    Top = 24
    Width = 90
    Height = 27
    TabOrder = 0
  end
end
)";

TEST(ReadForm, CreatesTheControlsAsChildrenInOrder) {
    TTestForm form;
    form.Read(kDefinition);

    std::vector<QWidget*> children;
    for (QObject* child : form.children()) {
        if (child->isWidgetType()) {
            children.push_back(static_cast<QWidget*>(child));
        }
    }
    const std::vector<QWidget*> fields = {form.Label1, form.Edit1, form.Button1, form.Edit2};
    EXPECT_EQ(children, fields);
    const std::vector<std::string> names = {"Label1", "Edit1", "Button1", "Edit2"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(fields[i], nullptr);
        EXPECT_EQ(fields[i]->objectName().toStdString(), names[i]);
    }
}

// Gives the button face a colour of its own while it lives, so that a form
// coloured clBtnFace shows it.
class DistinctButtonFace {
public:
    DistinctButtonFace() {
        QPalette palette = saved_;
        palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        QApplication::setPalette(palette);
    }
    ~DistinctButtonFace() { QApplication::setPalette(saved_); }
    DistinctButtonFace(const DistinctButtonFace&) = delete;
    DistinctButtonFace& operator=(const DistinctButtonFace&) = delete;

private:
    QPalette saved_ = QApplication::palette();
};

TEST(ReadForm, AppliesTheProperties) {
    const DistinctButtonFace buttonFace;
    TTestForm form;
    const FormLayout layout = form.Read(kDefinition);

    EXPECT_EQ(layout.frame, QRect(10, 20, 300, 200));
    EXPECT_EQ(form.objectName().toStdString(), "TestForm");
    EXPECT_EQ(test_support::AccessibleName(&form).toStdString(), "Проба");
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(form.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(form.font().family().toStdString(), "Times New Roman");
    EXPECT_EQ(form.font().pixelSize(), 16);
    EXPECT_FALSE(form.font().bold());
    EXPECT_FALSE(form.font().italic());

    EXPECT_EQ(form.Edit1->geometry(), QRect(8, 24, 100, 27));
    EXPECT_EQ(form.Edit2->geometry(), QRect(180, 24, 90, 27));
    EXPECT_EQ(form.Button1->geometry(), QRect(120, 24, 49, 25));
    EXPECT_EQ(test_support::AccessibleName(form.Button1).toStdString(), "Жми");
    EXPECT_EQ(test_support::AccessibleName(form.Label1).toStdString(), "Имя");
    EXPECT_EQ(form.Label1->pos(), QPoint(8, 2));

    // The controls that keep their parent's font follow the form's.
    EXPECT_EQ(form.Edit1->font().pixelSize(), 16);
    EXPECT_EQ(form.Button1->font().pixelSize(), 16);
    EXPECT_EQ(form.Label1->font().pixelSize(), 24);
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_TRUE(form.Label1->font().italic());
}

TEST(ReadForm, BindsOnClickToTheNamedHandlerWithTheButtonAsSender) {
    TTestForm form;
    form.Read(kDefinition);
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_EQ(form.calls.size(), 1U);
    EXPECT_EQ(form.calls[0].handler, "Button1Click");
    EXPECT_EQ(form.calls[0].sender, form.Button1);

    TTestForm other;
    other.Read(Replaced(kDefinition, "OnClick = Button1Click", "OnClick = OtherClick"));
    other.Button1->click();
    ASSERT_EQ(other.calls.size(), 1U);
    EXPECT_EQ(other.calls[0].handler, "OtherClick");
}

TEST(ReadForm, OrdersTabAsTabOrderSays) {
    TTestForm form;
    const FormLayout layout = form.Read(kDefinition);
    // Tab then visits them in an order that no rotation of the order of
    // creation gives.
    const std::vector<QWidget*> order = {form.Edit2, form.Button1, form.Edit1};
    EXPECT_EQ(layout.tabOrder, order);

    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Edit2->setFocus(Qt::OtherFocusReason);
    for (QWidget* expected : std::vector<QWidget*>{form.Button1, form.Edit1, form.Edit2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << expected->objectName().toStdString() << " after Tab";
    }
    for (QWidget* expected : std::vector<QWidget*>{form.Edit1, form.Button1, form.Edit2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << expected->objectName().toStdString() << " after Shift+Tab";
    }
}

struct BrokenRow {
    std::string_view name;
    std::string_view find;
    std::string_view replacement;
    // Where the message says the fault stands: the object, with the property
    // if any, on the line that holds `at` in the broken definition.
    std::string_view where;
    std::string_view at;
    // What else the message must name.
    std::vector<std::string_view> named = {};
};

TEST(ReadForm, RejectsABrokenDefinitionNamingWhereItIs) {
    const std::vector<BrokenRow> rows = {
        {"unknown class", "Edit2: TEdit", "Edit2: TMemo", "Edit2", "Edit2: TMemo", {"TMemo"}},
        {"unknown property of the form", "OldCreateOrder = False", "Visible = True",
         "TestForm.Visible", "Visible"},
        {"unknown property of a control",
         "TabOrder = 2",
         "ReadOnly = True",
         "Edit1.ReadOnly",
         "ReadOnly",
         {"TEdit"}},
        {"a property of another class", "TabOrder = 2", "Caption = 'x'", "Edit1.Caption",
         "Caption = 'x'"},
        {"a text for a number", "Left = 8\n    Top = 24", "Left = '8'\n    Top = 24", "Edit1.Left",
         "Left = '8'"},
        {"a number for a text", "Caption = 'Проба'", "Caption = 5", "TestForm.Caption",
         "Caption = 5"},
        {"an identifier for a number", "Height = 200", "Height = Tall", "TestForm.Height",
         "Height = Tall"},
        {"not a Boolean", "ParentFont = False", "ParentFont = No", "Label1.ParentFont",
         "ParentFont = No"},
        {"unknown colour", "Color = clBtnFace", "Color = clRed", "TestForm.Color", "Color = clRed"},
        {"unknown font colour", "Font.Color = clWindowText", "Font.Color = clHighlight",
         "TestForm.Font.Color", "clHighlight"},
        {"unknown font style",
         "[fsBold, fsItalic]",
         "[fsBold, fsBlink]",
         "Label1.Font.Style",
         "fsBlink",
         {"fsBlink"}},
        {"a font style that is no set", "[fsBold, fsItalic]", "fsBold", "Label1.Font.Style",
         "Font.Style = fsBold"},
        {"unknown charset", "DEFAULT_CHARSET", "GREEK_CHARSET", "TestForm.Font.Charset",
         "GREEK_CHARSET"},
        {"a font height of 0", "Font.Height = -16", "Font.Height = 0", "TestForm.Font.Height",
         "Font.Height = 0"},
        {"a positive font height", "Font.Height = -24", "Font.Height = 24", "Label1.Font.Height",
         "Font.Height = 24"},
        {"a font taller than any screen", "Font.Height = -24", "Font.Height = -32768",
         "Label1.Font.Height", "-32768"},
        {"no density", "PixelsPerInch = 96", "PixelsPerInch = 0", "TestForm.PixelsPerInch",
         "PixelsPerInch"},
        {"no text height", "TextHeight = 19", "TextHeight = -19", "TestForm.TextHeight",
         "TextHeight"},
        {"a negative width of the form", "Width = 300", "Width = -300", "TestForm.Width",
         "Width = -300"},
        {"a negative height of a control", "Height = 25", "Height = -25", "Button1.Height",
         "Height = -25"},
        {"a width beyond any screen",
         "Width = 100",
         "Width = 32768",
         "Edit1.Width",
         "32768",
         {"32767"}},
        {"a left edge beyond any screen", "Left = 180", "Left = 2147483647", "Edit2.Left",
         "2147483647"},
        {"a top edge beyond any screen", "Top = 20", "Top = -32768", "TestForm.Top", "-32768"},
        {"a handler named as text", "OnClick = Button1Click", "OnClick = 'Button1Click'",
         "Button1.OnClick", "OnClick"},
        {"unknown handler",
         "OnClick = Button1Click",
         "OnClick = Button9Click",
         "Button1.OnClick",
         "OnClick",
         {"Button9Click"}},
        {"an object with no field", "Edit2: TEdit", "Edit9: TEdit", "Edit9", "Edit9"},
        {"a field of another class",
         "Edit2: TEdit",
         "Edit2: TButton",
         "Edit2",
         "Edit2: TButton",
         {"TEdit", "TButton"}},
        {"a duplicate name", "Edit2: TEdit", "Edit1: TEdit", "Edit1",
         "object Edit1: TEdit\n    Left = 180"},
        {"a control holding another", "OnClick = Button1Click\n",
         "OnClick = Button1Click\n    object Inner: TLabel\n    end\n", "Button1",
         "Button1: TButton"},
        {"another form class",
         "TestForm: TTestForm",
         "TestForm: TForm1",
         "TestForm",
         "TestForm",
         {"TForm1", "TTestForm"}},
    };
    for (const BrokenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string broken = Replaced(kDefinition, row.find, row.replacement);
        const std::string where = std::string(TTestForm::kResource) + ":" +
                                  std::to_string(LineOf(broken, row.at)) + ": " +
                                  std::string(row.where) + ": ";
        TTestForm form;
        try {
            form.Read(broken);
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& error) {
            const std::string& message = error.Message();
            EXPECT_EQ(message.substr(0, where.size()), where) << message;
            EXPECT_GT(message.size(), where.size()) << "says nothing of the fault";
            for (std::string_view named : row.named) {
                EXPECT_NE(message.find(named, where.size()), std::string::npos)
                    << message << "\ndoes not name " << named;
            }
        }
    }
}

TEST(ReadForm, RejectsADefinitionThatLeavesAFieldEmpty) {
    TTestForm form;
    const std::string_view edit2 =
        "  object Edit2: TEdit\n"
        "    Left = 180\n"
        "    Top = 24\n"
        "    Width = 90\n"
        "    Height = 27\n"
        "    TabOrder = 0\n"
        "  end\n";
    try {
        form.Read(Replaced(kDefinition, edit2, ""));
        ADD_FAILURE() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), "test.form:1: TestForm: no object for the field Edit2");
    }
}

// A form is closed one way: the toolkit's close() is hidden behind Close().
template <class Window>
constexpr bool ClosesAsAWidget = requires(Window& window) {
    window.close();  // the toolkit's closing
};
static_assert(ClosesAsAWidget<QWidget>);
static_assert(!ClosesAsAWidget<TForm>);

}  // namespace
