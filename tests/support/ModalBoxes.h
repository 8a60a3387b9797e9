#pragma once

#include <QString>
#include <optional>

class QMessageBox;

// What a message box showed before the test dismissed it.
struct SeenMessageBox {
    QString title;
    QString text;
    int icon = 0;      // QMessageBox::Icon
    int buttons = 0;   // QMessageBox::StandardButtons
    int buttonCount = 0;
    int textFormat = 0;         // Qt::TextFormat
    bool mouseGrabbed = false;  // some widget held the mouse while it showed
};

// Arms a watcher that records the next modal message box and presses its
// default button; call before the action that opens it, then read the result
// with TakeSeenMessageBox. Boxes left unanswered after `timeoutMs` stay open.
void AnswerNextMessageBox(int timeoutMs = 5000);

// The box that the last armed watcher answered, if any; disarms it.
std::optional<SeenMessageBox> TakeSeenMessageBox();
