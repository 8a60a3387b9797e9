// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <string>
#include <string_view>

#include "TObject.h"

// A caption. It takes no focus and sizes itself to its text in its font: once
// its window is first on the screen, before anything of it is drawn, and
// from then on whenever its font changes. Until then it keeps the size it
// was given, which a form definition stores as the caption's size, so that
// a window's start does not wait for its captions to be measured.
class TLabel : public QLabel, public TObject {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TLabel";

    explicit TLabel(QWidget* parent = nullptr);

    // The caption, in UTF-8. The toolkit's text() and setText() are hidden:
    // a caption has one way to be read and written.
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    QString text() const = delete;
    void setText(const QString&) = delete;

    // Fits the size to the caption, keeping the top left corner.
    void AdjustBounds();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CameOnScreen();

    QPointer<QWindow> awaited_;  // the window whose first exposure it waits for
    bool onScreen_ = false;
};
