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

// Qt appends each new child to its parent's children(), so that list, once objects that are no
// widgets are dropped, shows both whose children the controls are and the order they were made in.
// The expected order is the definition's, Label1 first and Edit2 last, whatever their TabOrder
// says.
TEST(ReadForm, CreatesTheControlsAsChildrenInOrder) {
    TTestForm form;
    form.Read(kDefinition);

    std::vector<QWidget*> children;
    for (QObject* child : form.children()) {
        if (child->isWidgetType()) {
            // isWidgetType() holds only for a QWidget, which makes this unchecked cast valid.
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
    // saved_ is initialised before this body runs, so it holds the palette from before the change.
    // Only the Button role of the copy differs; the other roles stay as they were.
    DistinctButtonFace() {
        QPalette palette = saved_;
        palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        QApplication::setPalette(palette);
    }
    // Runs also when a failed ASSERT leaves the test early, so the colour does not leak into later
    // tests.
    ~DistinctButtonFace() { QApplication::setPalette(saved_); }
    DistinctButtonFace(const DistinctButtonFace&) = delete;
    DistinctButtonFace& operator=(const DistinctButtonFace&) = delete;

private:
    QPalette saved_ = QApplication::palette();
};

// buttonFace is declared before the form, so the colour is in place when clBtnFace is read, and is
// taken back only after the form is destroyed.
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
    // Font.Height = -16 comes out as a pixel size of 16: the sign is not part of the size.
    // Label1's -24 gives 24 in the same way.
    EXPECT_EQ(form.font().pixelSize(), 16);
    EXPECT_FALSE(form.font().bold());
    EXPECT_FALSE(form.font().italic());

    EXPECT_EQ(form.Edit1->geometry(), QRect(8, 24, 100, 27));
    EXPECT_EQ(form.Edit2->geometry(), QRect(180, 24, 90, 27));
    EXPECT_EQ(form.Button1->geometry(), QRect(120, 24, 49, 25));
    EXPECT_EQ(test_support::AccessibleName(form.Button1).toStdString(), "Жми");
    EXPECT_EQ(test_support::AccessibleName(form.Label1).toStdString(), "Имя");
    // Only the label's place is compared; its size of 30 by 19 in the definition is not held to
    // here.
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
    // This form gets a simulated press and release, while the second one, never shown, is clicked
    // through click(). Both ways must end in the handler.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // Exactly one call also means that reading the definition ran no handler. The check has to
    // stop the test, since calls[0] needs an element.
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
    // Only an active window has a focus widget; without one, focusWidget() would be null and the
    // key clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Edit2->setFocus(Qt::OtherFocusReason);
    // The walk starts on Edit2 and ends there, so the third Tab also checks the wrap from the last
    // stop to the first.
    for (QWidget* expected : std::vector<QWidget*>{form.Button1, form.Edit1, form.Edit2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << expected->objectName().toStdString() << " after Tab";
    }
    // Three Tabs have brought the focus back to Edit2, from where Shift+Tab goes the other way
    // round. Qt reports that key as Key_Backtab with Shift held.
    for (QWidget* expected : std::vector<QWidget*>{form.Edit1, form.Button1, form.Edit2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << expected->objectName().toStdString() << " after Shift+Tab";
    }
}

// A form is closed one way: the toolkit's close() is hidden behind Close().
template <class Window>
constexpr bool ClosesAsAWidget = requires(Window& window) {
    window.close();  // the toolkit's closing
};
// Shows that the requires expression can be true at all, so that the false for TForm comes from
// its hidden close().
static_assert(ClosesAsAWidget<QWidget>);
static_assert(!ClosesAsAWidget<TForm>);

}  // namespace
