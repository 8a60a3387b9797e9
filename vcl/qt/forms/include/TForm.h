// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "WindowPlacement.h"

#include "TObject.h"

class Published;

namespace forms {
struct StoredLayout;
}

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
QT_END_NAMESPACE

// A window whose controls, look and wiring come from its form definition, a
// resource named after the form's class in capitals (TFORM1 for TForm1).
// Once it has closed it says so; the application ends when its main form
// does.
//
// Its size and place are settled step by step, each by the rules of
// WindowPlacement.h, which decide every question of where the window stands
// and how large it is:
//  1. the start rewrites a scale factor that the toolkit cannot paint before
//     the toolkit reads it (KeepScaleFactorPaintable);
//  2. while the definition is read, the form reader lays it out for the
//     monitor of its stored frame (forms::LayOut): the form's font follows
//     the display's density, both in device-independent pixels, and the
//     controls the height of text in that font and the desktop's text
//     ratio, each bounded by that monitor's available area; the client
//     area grows with the controls, never below its stored size
//     (StoredFrame);
//  3. for the main form, the start bounds the toolkit's scale of each screen
//     by that frame (forms::ScaleWithin) before any window exists;
//  4. Place lays the form out again where the bounded scale changed its
//     monitor's room, and puts the window at its stored place, moved in by
//     the least amount where that would cross its monitor's edge
//     (forms::StartFrame);
//  5. once the windowing system tells the frame's size, the client area
//     gives up what the frame takes, and the frame goes to that place
//     (FitFrame);
//  6. as the window shows, each label fits its width to its caption, which
//     changes no window's size;
//  7. while it shows, at every change of a monitor (its area, size or
//     density, one come or gone) and of the window's own monitor, the form
//     is laid out again by the reader for its monitor where that monitor's
//     room changed, keeps its size in device-independent pixels where it
//     came to a monitor of another scale, and is moved by the least amount
//     onto its own monitor, or onto the one it stands on where its own has
//     gone (forms::KeptFrame).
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

    // The available area of the monitor the window stands on (forms::MonitorOf),
    // in device-independent pixels; an empty rectangle where there is none.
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
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitFrame();
    QMargins FrameMargins() const;
    // The client area's size in the screen's own pixels, as the windowing
    // system has it.
    QSize NativeSize() const;
    // Takes `frame`'s monitor as the window's own, and the scale and size it
    // has now as those it keeps.
    void Settle(const QRect& frame, std::span<const forms::Monitor> monitors);
    // Lays the form out again for `monitor` where its room is not the one
    // laid out for; whether the layout's scale changed.
    bool LayOutOn(const forms::Monitor& monitor);
    // After a change of the monitors or of the window's own: laid out for its
    // monitor, its size kept, and moved by the least amount onto it.
    void Refit();
    void FocusFirstControl();

    QRect designedFrame_;
    forms::LayoutRoom room_;    // the room the form was laid out for
    forms::LayoutScale scale_;  // and the scale it was laid out at
    std::shared_ptr<const forms::StoredLayout> stored_;
    std::vector<QPointer<QWidget>> tabOrder_;
    std::string monitor_;  // the name of the window's own monitor
    QSize client_;         // the client area's size that the window keeps
    qreal ratio_ = 0;      // the device pixel ratio of that size
    bool placed_ = false;
    bool shown_ = false;
    bool frameFitted_ = false;
    QPoint set_;   // where the window was last put
    QPoint home_;  // where it stood on its own monitor before that went
    bool away_ = false;
    bool refitting_ = false;
};

namespace forms {

// What assistive technologies are told of a form: a frame named by its
// caption, where the toolkit would tell of a plain widget; nothing for any
// other object. The toolkit's factory of accessible interfaces, which the
// start installs before the first form.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);

}  // namespace forms
