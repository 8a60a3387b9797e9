// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "ScaledForm.h"
#include "TForm.h"

namespace {

struct CaptionRow {
    std::string name;
    std::string caption;
};

// The caption reads back as it was written, and is what the window's frame
// shows and a screen reader hears as the window's name.
TEST(TForm, KeepsItsCaptionAsItStands) {
    const std::vector<CaptionRow> rows = {
        {"Cyrillic", "Сумматор"},
        {"an ampersand", "Сложение & вычитание"},
        {"emoji", "Σ 😀"},
        {"empty", ""},
    };
    TScaledForm form("TAsDesigned");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(accessible, nullptr);
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        form.SetCaption(row.caption);
        EXPECT_EQ(form.Caption(), row.caption);
        EXPECT_EQ(form.windowHandle()->title().toStdString(), row.caption);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.caption);
    }
}

// A caption is read and written one way: the toolkit's QString windowTitle()
// and setWindowTitle() are hidden behind Caption() and SetCaption().
template <class Window>
constexpr bool ReadsAsQString = requires(const Window& window) {
    window.windowTitle();  // the toolkit's reading
};
template <class Window>
constexpr bool WritesAsQString = requires(Window& window) {
    window.setWindowTitle(QString());  // the toolkit's writing
};
static_assert(ReadsAsQString<QWidget> && WritesAsQString<QWidget>);
static_assert(!ReadsAsQString<TForm> && !WritesAsQString<TForm>);

}  // namespace
