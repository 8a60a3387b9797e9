// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "BoxRecorder.h"
#include "TApplication.h"
#include "TButton.h"
#include "Unit1.h"

namespace {

constexpr int kStuck = 99;

// The main form, made as the program makes it: once per process.
TForm1& MainForm() {
    if (Application->MainForm() == nullptr) {
        Application->Initialize();
        Application->CreateForm(Form1);
    }
    return *Form1;
}

TEST(Shutdown, TheFirstFormCreatedIsTheMainForm) {
    TForm1& form = MainForm();
    EXPECT_EQ(Application->MainForm(), &form);
}

TEST(Shutdown, ClosingTheMainFormEndsRunWithStatusZeroAskingNothing) {
    struct Row {
        std::string name;
        std::function<void(TForm1&)> close;
    };
    const std::vector<Row> cases = {
        {"Выход clicked", [](TForm1& form) { QTest::mouseClick(form.Button2, Qt::LeftButton); }},
        {"closed as by the close button",
         [](TForm1& form) { static_cast<QWidget&>(form).close(); }},
        {"closed by the windowing system", [](TForm1& form) { form.windowHandle()->close(); }},
    };
    TForm1& form = MainForm();
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        bool shownWhenClosed = false;
        // Both fire only once the loop runs; the second ends a loop that the
        // close failed to end.
        QTimer::singleShot(0, &form, [&form, &row, &shownWhenClosed] {
            shownWhenClosed = form.isVisible();
            row.close(form);
        });
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, &stuck, [] { QCoreApplication::exit(kStuck); });
        stuck.start(5000);
        const BoxRecorder boxes;
        EXPECT_EQ(Application->Run(), 0);
        EXPECT_TRUE(boxes.Seen().empty()) << "a question was asked";
        EXPECT_TRUE(shownWhenClosed);
        EXPECT_FALSE(form.isVisible());
    }
}

}  // namespace
