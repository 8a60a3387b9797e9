// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QMessageBox;
QT_END_NAMESPACE

// What a message box showed when it opened.
struct SeenMessageBox {
    QString title;
    QString text;
    int icon = 0;     // QMessageBox::Icon
    int buttons = 0;  // QMessageBox::StandardButtons
    int buttonCount = 0;
    int textFormat = 0;         // Qt::TextFormat
    bool mouseGrabbed = false;  // some widget held the mouse while it showed
};

// Records every message box that opens while it lives and answers each with
// OK, so that a box the test did not expect, or a second one, shows up in the
// record instead of hanging the test. An inspector, if given, sees each box
// once its own loop runs, before it is answered.
class BoxRecorder : public QObject {
public:
    using Inspector = std::function<void(QMessageBox&)>;

    explicit BoxRecorder(Inspector inspect = {});
    ~BoxRecorder() override;
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The boxes shown so far, in order.
    const std::vector<SeenMessageBox>& Seen() const { return seen_; }
    void Clear() { seen_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Inspector inspect_;
    std::vector<SeenMessageBox> seen_;
};
