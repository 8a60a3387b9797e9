// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

#include "RuntimeDirNotice.h"

using workarounds::DropRuntimeDirNotice;

namespace {

// The messages that reach the handler under test's.
QStringList heard;

void Hear(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    heard.append(message);
}

// What the toolkit asks as it starts, on every platform, in every session:
// whether a sandbox's file lies in the runtime folder.
void AskAsTheToolkitStarts() {
    QStandardPaths::locate(QStandardPaths::RuntimeLocation, QStringLiteral("flatpak-info"));
}

// Fails the day the toolkit no longer speaks of a missing XDG_RUNTIME_DIR
// where it only looks for a file: then the fix may go.
TEST(ToolkitFault, SaysAtEveryStartThatXdgRuntimeDirIsNotSet) {
    qunsetenv("XDG_RUNTIME_DIR");
    heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    AskAsTheToolkitStarts();
    qInstallMessageHandler(before);
    ASSERT_FALSE(heard.isEmpty()) << "the toolkit said nothing";
    EXPECT_TRUE(heard.front().startsWith(
        QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '")))
        << heard.front().toStdString();
}

struct Row {
    std::string name;
    QString message;
    bool passes;
};

TEST(DropRuntimeDirNotice, DropsTheNoticeAloneOfTheMessages) {
    qunsetenv("XDG_RUNTIME_DIR");
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    DropRuntimeDirNotice();
    DropRuntimeDirNotice();  // a second call installs nothing more
    const std::vector<Row> rows = {
        {"the notice",
         QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                        "'/tmp/runtime-user'"),
         false},
        {"the notice of another folder",
         QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/var/tmp/x'"),
         false},
        {"a wrong runtime folder",
         QStringLiteral("QStandardPaths: wrong permissions on runtime directory /tmp/x, 0755 "
                        "instead of 0700"),
         true},
        {"another warning", QStringLiteral("qt.qpa.xcb: could not connect to display"), true},
        {"the notice's words within another",
         QStringLiteral("said: QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp'"),
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        heard.clear();
        qWarning("%s", qUtf8Printable(row.message));
        EXPECT_EQ(heard, row.passes ? QStringList{row.message} : QStringList{});
    }
    SCOPED_TRACE("the toolkit's own notice");
    heard.clear();
    AskAsTheToolkitStarts();
    EXPECT_EQ(heard, QStringList{});
    qInstallMessageHandler(before);
}

}  // namespace
