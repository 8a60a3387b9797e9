// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string_view>
#include <vector>

class Published;

// A window whose controls, look and wiring come from its form definition, a
// resource named after the form's class in capitals (TFORM1 for TForm1).
// Once it has closed it says so; the application ends when its main form
// does.
class TForm : public QWidget {
    Q_OBJECT

public:
    void Close();

Q_SIGNALS:
    void Closed();

protected:
    explicit TForm(QWidget* owner = nullptr);

    // Reads the definition of `className` into this form; throws EReadError.
    void ReadDefinition(std::string_view className, const Published& published);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitFrame();
    // Where a window frame of this size stands: at the stored place, or as
    // near it as keeps the frame wholly on its screen.
    QPoint PlaceOnScreen(const QSize& frame) const;
    QSize ClientSize(const QSize& designed) const;
    void FocusFirstControl();

    QRect designedFrame_;
    int measuredTextHeight_ = 1;  // the controls' scale, which the client area follows
    int designedTextHeight_ = 1;
    std::vector<QPointer<QWidget>> tabOrder_;
    bool shown_ = false;
    bool frameFitted_ = false;
};
