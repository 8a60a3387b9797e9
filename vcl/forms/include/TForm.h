// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

class Published;

// A window whose controls, look and wiring come from its form definition, a
// resource named after the form's class in capitals (TFORM1 for TForm1).
// Once it has closed it says so; the application ends when its main form
// does.
//
// Its size is settled in two steps, each where it can be: while the
// definition is read, the controls are scaled to the display's text height
// and the client area grows with them (FormReader's AdaptToDisplay, then
// ReadDefinition); once the windowing system tells the frame's size, the
// client area gives up what the frame takes (FitFrame). A label's width,
// fitted to its caption once on the screen, changes no window's size. The
// final size of every kind of definition is pinned by
// ClientArea.GrowsWithTheControlsAndNeverShrinksBelowItsStoredSize, and on
// dense displays by DenseDisplay.TheWindowGrowsByTheDisplaysRatioOrItsClientAreaWithTheControls.
class TForm : public QWidget {
    Q_OBJECT

public:
    // The caption of the window, in UTF-8. The toolkit's windowTitle() and
    // setWindowTitle() are hidden: a caption has one way to be read and
    // written.
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    QString windowTitle() const = delete;
    void setWindowTitle(const QString&) = delete;

    // Closes the form; the toolkit's close() is hidden, so that a form has
    // one way to be closed.
    void Close();
    bool close() = delete;

    // The window's frame as its definition stores it, the client area grown
    // for its controls, in device-independent pixels.
    QRect StoredFrame() const;

    // Puts the window at its stored place, or as near it as keeps it wholly
    // on its screen. Reading the definition does; the start does again for
    // the main form, once the display's scale is bounded by its frame.
    void Place();

    // The available area of the screen (monitor) the window stands on, the
    // one that holds most of its frame, in device-independent pixels; an
    // empty rectangle where there is no screen.
    QRect MonitorArea() const;

    // Where a window of `size` (a box of the form's) stands centred on the
    // form's monitor, wholly on it where it fits.
    QPoint CentredOnMonitor(const QSize& size) const;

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
    // Once a screen changes, goes or comes while the window shows: a window
    // no longer wholly on a screen comes back on the nearest, by the least
    // move.
    void WatchScreens();
    void KeepOnScreen();
    // Where a window frame of this size stands: at the stored place, or as
    // near it as keeps the frame wholly on its screen.
    QPoint PlaceFor(const QSize& frame) const;
    QSize ClientSize(const QSize& designed) const;
    void FocusFirstControl();

    QRect designedFrame_;
    int measuredTextHeight_ = 1;  // the controls' scale, which the client area follows
    int designedTextHeight_ = 1;
    std::vector<QPointer<QWidget>> tabOrder_;
    bool shown_ = false;
    bool frameFitted_ = false;
};

// Makes every form a frame to assistive technologies, where the toolkit
// would tell of a plain widget. Part of the start, after the toolkit's
// application object is made and before the first form; later calls do
// nothing.
void InstallFormAccessibility();
