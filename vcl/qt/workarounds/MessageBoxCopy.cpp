// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "MessageBoxCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>

namespace workarounds {

namespace {

// Puts a message box's title, text and button captions on the clipboard, between dashed rules,
// when the copy shortcut is pressed in it. The text is built at that moment, so it shows the box
// as it then stands.
QString BoxAsText(const QMessageBox& box) {
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box.buttons()) {
        // Every ampersand goes, as it marks the access key: "&Yes" and "&No" give "Yes   No   ".
        buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    }
    return rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text() + QLatin1Char('\n') +
           rule + buttons + QLatin1Char('\n') + rule;
}

}  // namespace

void CopyOnCtrlC(QMessageBox& box) {
    // Owned by the box, and gone with it.
    new QShortcut(QKeySequence::Copy, &box,
                  [&box] { QGuiApplication::clipboard()->setText(BoxAsText(box)); });
}

}  // namespace workarounds
