/*
 * Checks that a form builds itself from a definition text and refuses a faulty one. Each test
 * makes its own TTestForm and has Read go through kDefinition, or through a copy that Replaced has
 * changed, then looks at the form's fields, the returned FormLayout, the recorded calls or the
 * error. The line numbers expected for broken definitions are counted in kDefinition, so a line
 * added or removed there shifts those of the faults after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "EReadError.h"
#include "EditedDefinition.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TestForm.h"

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

    // Children that are no widgets are passed over. Comparing the whole list, not just looking for
    // each control, also catches a surplus widget or a changed order.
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
        // A null field ends the test here, before the next line goes through the pointer.
        ASSERT_NE(fields[i], nullptr);
        EXPECT_EQ(fields[i]->objectName().toStdString(), names[i]);
    }
}

// Gives the button face a colour of its own while it lives, so that a form
// coloured clBtnFace shows it.
class DistinctButtonFace {
public:
    // The member saved_ is initialised before this body runs, so it holds the palette as it was,
    // and the changed copy keeps the other colours.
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
    // Declared before the form, so it is destroyed after it: the form lives wholly under the
    // changed palette.
    const DistinctButtonFace buttonFace;
    TTestForm form;
    const FormLayout layout = form.Read(kDefinition);

    EXPECT_EQ(layout.frame, QRect(10, 20, 300, 200));
    EXPECT_EQ(form.objectName().toStdString(), "TestForm");
    EXPECT_EQ(form.windowTitle().toStdString(), "Проба");
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(form.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(form.font().family().toStdString(), "Times New Roman");
    // A negative Font.Height gives the size in pixels without its sign: -16 becomes 16 here, and
    // Label1's -24 becomes 24. Zero and positive heights are refused, as the broken rows below
    // show.
    EXPECT_EQ(form.font().pixelSize(), 16);
    EXPECT_FALSE(form.font().bold());
    EXPECT_FALSE(form.font().italic());

    EXPECT_EQ(form.Edit1->geometry(), QRect(8, 24, 100, 27));
    EXPECT_EQ(form.Edit2->geometry(), QRect(180, 24, 90, 27));
    EXPECT_EQ(form.Button1->geometry(), QRect(120, 24, 49, 25));
    EXPECT_EQ(form.Button1->text().toStdString(), "Жми");
    EXPECT_EQ(form.Label1->text().toStdString(), "Имя");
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
    // Sends a real press and release to the middle of the shown button, while the second form
    // below uses click() and need not be shown.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ASSERT_EQ(form.calls.size(), 1U);
    EXPECT_EQ(form.calls[0].handler, "Button1Click");
    EXPECT_EQ(form.calls[0].sender, form.Button1);

    TTestForm other;
    // The same button with another handler name shows that the name in the text decides what is
    // called. OtherClick has to be a handler the form knows, since an unknown one makes Read
    // throw.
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
    // TabOrder 0, 1 and 2 belong to Edit2, Button1 and Edit1, though they were created as Edit1,
    // Button1, Edit2. Label1 has no TabOrder and is not in the list.
    EXPECT_EQ(layout.tabOrder, order);

    form.show();
    form.activateWindow();
    // Without an active window QApplication::focusWidget() may be null, and the key clicks below
    // would have no widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Edit2->setFocus(Qt::OtherFocusReason);
    // Starts from Edit2, which has just been given the focus, and ends on it again, so the step
    // from the last control round to the first is tested too.
    for (QWidget* expected : std::vector<QWidget*>{form.Button1, form.Edit1, form.Edit2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << expected->objectName().toStdString() << " after Tab";
    }
    // Relies on the loop above having left the focus on Edit2; going back from there wraps to
    // Edit1 first.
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
    // What the message must name: the object, with the property if any, and
    // the definition's line, 0 where no line is to blame.
    std::vector<std::string_view> named;
    int line;
};

TEST(ReadForm, RejectsABrokenDefinitionNamingWhereItIs) {
    const std::vector<BrokenRow> rows = {
        {"unknown class", "Edit2: TEdit", "Edit2: TMemo", {"Edit2", "TMemo"}, 44},
        {"unknown property of the form",
         "OldCreateOrder = False",
         "Visible = True",
         {"TestForm.Visible"},
         13},
        {"unknown property of a control",
         "TabOrder = 2",
         "ReadOnly = True",
         {"Edit1.ReadOnly"},
         33},
        {"a property of another class", "TabOrder = 2", "Caption = 'x'", {"Edit1.Caption"}, 33},
        {"a text for a number",
         "Left = 8\n    Top = 24",
         "Left = '8'\n    Top = 24",
         {"Edit1.Left"},
         29},
        {"a number for a text", "Caption = 'Проба'", "Caption = 5", {"TestForm.Caption"}, 6},
        {"an identifier for a number", "Height = 200", "Height = Tall", {"TestForm.Height"}, 5},
        {"not a Boolean", "ParentFont = False", "ParentFont = No", {"Label1.ParentFont"}, 26},
        {"unknown colour", "Color = clBtnFace", "Color = clRed", {"TestForm.Color"}, 7},
        {"unknown font colour",
         "Font.Color = clWindowText",
         "Font.Color = clHighlight",
         {"TestForm.Font.Color"},
         9},
        {"unknown font style",
         "[fsBold, fsItalic]",
         "[fsBold, fsBlink]",
         {"Label1.Font.Style", "fsBlink"},
         25},
        {"a font style that is no set", "[fsBold, fsItalic]", "fsBold", {"Label1.Font.Style"}, 25},
        {"unknown charset", "DEFAULT_CHARSET", "GREEK_CHARSET", {"TestForm.Font.Charset"}, 8},
        {"a font height of 0",
         "Font.Height = -16",
         "Font.Height = 0",
         {"TestForm.Font.Height"},
         10},
        {"a positive font height",
         "Font.Height = -24",
         "Font.Height = 24",
         {"Label1.Font.Height"},
         23},
        {"no density", "PixelsPerInch = 96", "PixelsPerInch = 0", {"TestForm.PixelsPerInch"}, 14},
        {"no text height", "TextHeight = 19", "TextHeight = -19", {"TestForm.TextHeight"}, 15},
        {"a handler named as text",
         "OnClick = Button1Click",
         "OnClick = 'Button1Click'",
         {"Button1.OnClick"},
         42},
        {"unknown handler",
         "OnClick = Button1Click",
         "OnClick = Button9Click",
         {"Button1.OnClick", "Button9Click"},
         42},
        {"an object with no field", "Edit2: TEdit", "Edit9: TEdit", {"Edit9"}, 44},
        {"a field of another class",
         "Edit2: TEdit",
         "Edit2: TButton",
         {"Edit2", "TEdit", "TButton"},
         44},
        {"a duplicate name", "Edit2: TEdit", "Edit1: TEdit", {"Edit1"}, 44},
        {"a control holding another",
         "OnClick = Button1Click\n",
         "OnClick = Button1Click\n    object Inner: TLabel\n    end\n",
         {"Button1"},
         35},
        {"another form class",
         "TestForm: TTestForm",
         "TestForm: TForm1",
         {"TestForm", "TForm1", "TTestForm"},
         1},
    };
    for (const BrokenRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new form for each row, so that fields filled before an earlier row's error cannot
        // affect this one.
        TTestForm form;
        try {
            // If find is not in the definition, Replaced throws std::logic_error, which the
            // handler below does not take: the test fails there and the remaining rows are not
            // run.
            form.Read(Replaced(kDefinition, row.find, row.replacement));
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& error) {
            for (std::string_view named : row.named) {
                EXPECT_NE(error.Message().find(named), std::string::npos)
                    << error.Message() << "\ndoes not name " << named;
            }
            if (row.line != 0) {
                const std::string line = "line " + std::to_string(row.line);
                EXPECT_NE(error.Message().find(line), std::string::npos)
                    << error.Message() << "\ndoes not name " << line;
            }
        }
    }
}

// What is left after the cut is well formed in itself; the fault is that the form has a field
// Edit2 and no object fills it. So the message is checked for the field's name and not for a line.
TEST(ReadForm, RejectsADefinitionThatLeavesAFieldEmpty) {
    TTestForm form;
    // Must equal the block in kDefinition to the character, indentation included, or Replaced
    // throws and the form is never read.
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
        EXPECT_NE(error.Message().find("Edit2"), std::string::npos) << error.Message();
    }
}

}  // namespace
