// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "BoxRecorder.h"
#include "ReferenceMessage.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"

namespace {

// The error box's text for an addend, from the tests' one message.
QString Shown(std::string_view addend) {
    return QString::fromStdString(ReferenceShownMessage(addend));
}

struct CopyRow {
    std::string name;
    std::string addend;
    QString message;
};

// Ctrl+C in the box copies its caption, its text and its button, each part
// between dash lines, as the system's message box does; the toolkit's
// Russian texts leave the button's caption as it is.
TEST(ErrorBoxCopy, CopiesCaptionTextAndButtonBetweenDashLines) {
    const std::vector<CopyRow> rows = {
        {"a typed text", "12a", Shown("12a")},
        {"an empty field", "", Shown("")},
        {"an ampersand, kept", "1&2", Shown("1&2")},
    };
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString rule = QStringLiteral("---------------------------\n");
    for (const CopyRow& row : rows) {
        SCOPED_TRACE(row.name);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        form.Edit1->SetText(row.addend);
        QString copied;
        const BoxRecorder boxes([&copied](QMessageBox& box) {
            // The windowing system reports the box's activation a moment later.
            ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }))
                << "the box is not active";
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
        });
        form.Button1->click();
        ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";
        const QString expected = rule + Application->Title() + u'\n' + rule + row.message + u'\n' +
                                 rule + QStringLiteral("OK   \n") + rule;
        EXPECT_EQ(copied.toStdString(), expected.toStdString());
    }
}

}  // namespace
