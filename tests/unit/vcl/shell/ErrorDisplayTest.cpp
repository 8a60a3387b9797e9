// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BoxRecorder.h"
#include "EConvertError.h"
#include "Exception.h"
#include "ReferenceMessage.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"

namespace {

// A window with a field and a button whose OnClick fails as the test says.
class ErrorDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        // The handler looks up fail at each click, so a test can set or swap it after SetUp. The
        // count goes up first because fail leaves by throwing. A test must set fail before it
        // clicks, since calling an empty std::function throws an exception of its own.
        button->OnClick = [this](TObject*) {
            ++clicks;
            fail();
        };
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() answers for the active window only, so the focus can be
        // checked only once the window is active. A failed ASSERT here keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }

    // Declared before the field and the button, which need it constructed as their parent. It also
    // owns them: its destructor deletes both, so the raw pointers are never deleted here.
    QWidget window;
    TEdit* edit = new TEdit(&window);
    TButton* button = new TButton(&window);
    std::function<void()> fail;
    int clicks = 0;
    // Every box shown, answered with OK, so that one too many fails the test
    // instead of hanging it.
    BoxRecorder boxes;
};

struct FailureRow {
    std::string_view name;
    std::function<void()> fail;
    std::string text;
};

// The expected texts carry the full stop the display adds: "disk full" is shown as "disk full.",
// while "Done." gets no second one. The int 42 is no exception object and has no message, so a
// fixed text stands for it.
TEST_F(ErrorDisplay, ShowsEachFailureInOneBoxAndGoesOn) {
    const std::vector<FailureRow> rows = {
        {"an Exception", [] { throw Exception("Something broke"); }, "Something broke."},
        {"a conversion failure", [] { throw EConvertError("12a"); }, ReferenceShownMessage("12a")},
        {"an Exception ending in a full stop", [] { throw Exception("Done."); }, "Done."},
        {"a std::exception", [] { throw std::runtime_error("disk full"); }, "disk full."},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"not an exception at all", [] { throw 42; }, "Unknown failure."},
        {"markup", [] { throw Exception("<b>x</b>"); }, "<b>x</b>."},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        fail = row.fail;
        clicks = 0;
        // The second click shows that the first failure left the program running and the button's
        // handler in place.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt == 1 ? "first click" : "second click");
            boxes.Clear();
            QTest::mouseClick(button, Qt::LeftButton);
            // Fatal, because front() below needs at least one box. Clearing before each click
            // makes the count that of this click alone.
            ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";
            const SeenMessageBox* box = &boxes.Seen().front();
            EXPECT_EQ(box->text.toStdString(), row.text);
            EXPECT_EQ(box->title.toStdString(), Application->Title().toStdString());
            EXPECT_EQ(box->icon, QMessageBox::Critical);
            EXPECT_EQ(box->buttons, QMessageBox::Ok);
            EXPECT_EQ(box->buttonCount, 1);
            // As plain text the markup row's "<b>x</b>." is shown letter for letter, tags
            // included, instead of as a bold x.
            EXPECT_EQ(box->textFormat, Qt::PlainText);
            // With clicks reset for each row, this proves that one click runs the handler exactly
            // once.
            EXPECT_EQ(clicks, attempt);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box is still open";
        }
    }
}

TEST_F(ErrorDisplay, ReleasesAMouseGrabBeforeTheBoxShows) {
    // The grab is taken inside the handler and never released there, so it is still held when the
    // exception leaves.
    fail = [this] {
        edit->grabMouse();
        throw Exception("grabbed");
    };
    button->click();
    ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";
    // The recorder noted this while the box was up. The next check covers the time after it
    // closed.
    EXPECT_FALSE(boxes.Seen().front().mouseGrabbed);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

struct FocusRow {
    std::string_view name;
    bool onButton;  // else on the field
    std::function<void(TButton*)> press;
};

TEST_F(ErrorDisplay, GivesTheFocusBackWhereItWas) {
    const std::vector<FocusRow> rows = {
        {"a field, the button clicked by program", false, [](TButton* b) { b->click(); }},
        {"the button, pressed by Space", true,
         [](TButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
        {"the button, pressed by Enter", true,
         [](TButton* b) { QTest::keyClick(b, Qt::Key_Return); }},
    };
    fail = [] { throw Exception("failed"); };
    for (const FocusRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The two arms have different pointer types, so one is cast to QWidget* and the other
        // converts to match.
        QWidget* focused = row.onButton ? static_cast<QWidget*>(button) : edit;
        focused->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focused);
        boxes.Clear();
        // click() does not move the focus, so in the first row the field still has it when the box
        // appears. In the key rows the button must have it already.
        row.press(button);
        ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";
        // The windowing system reports the activation a moment later.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }))
            << "the window is not active again";
        // Checked after the wait, because focusWidget() is null while no window of the program is
        // active.
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}

}  // namespace
