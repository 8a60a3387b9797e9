// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "TObject.h"

class Published;

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
QT_END_NAMESPACE

// A window whose controls, look and wiring come from its form definition, a
// resource named after the form's class in capitals (TFORM1 for TForm1).
// Once it has closed it says so; the application ends when its main form
// does.
//
// Its size and place are settled step by step, each where it can be, by the
// rules of WindowGeometry.h:
//  1. the start rewrites a scale factor that the toolkit cannot paint before
//     the toolkit reads it (KeepScaleFactorPaintable);
//  2. while the definition is read (FormReader's AdaptToDisplay), the form's
//     font follows the display's density, both in device-independent pixels,
//     and the controls the height of text in that font and the desktop's
//     text ratio; the density and the ratio are each bounded by the
//     available area of the screen of the stored place (forms::ScreenFor,
//     forms::Bounded), and the client area grows with the controls, never
//     below its stored size (StoredFrame);
//  3. for the main form, the start bounds the toolkit's scale of each screen
//     by that frame (forms::ScaleWithin) before any window exists;
//  4. Place puts the window at its stored place, moved in by the least amount
//     where that would cross its screen's edge (forms::Placed): the start
//     does for the main form, at the scale bounded; any other form does as
//     it first shows;
//  5. once the windowing system tells the frame's size, the client area
//     gives up what the frame takes, and the frame goes to that place
//     (FitFrame);
//  6. as the window shows, each label fits its width to its caption, which
//     changes no window's size;
//  7. while it shows, a window no longer wholly on a screen, which changed,
//     went or came, comes back on the nearest by the least move.
// The final size of every kind of definition is pinned by
// ClientArea.GrowsWithTheControlsAndNeverShrinksBelowItsStoredSize, and on
// dense displays by DenseDisplay.TheWindowGrowsByTheDisplaysRatioOrItsClientAreaWithTheControls.
class TForm : public QWidget, public TObject {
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
    // on its screen (step 4 above). The start does for the main form, once
    // the display's scale is bounded by its frame; a form shown before it is
    // placed places itself first.
    void Place();
    void setVisible(bool visible) override;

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
    bool placed_ = false;
    bool shown_ = false;
    bool frameFitted_ = false;
};

namespace forms {

// What assistive technologies are told of a form: a frame named by its
// caption, where the toolkit would tell of a plain widget; nothing for any
// other object. The toolkit's factory of accessible interfaces, which the
// start installs before the first form.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);

}  // namespace forms
