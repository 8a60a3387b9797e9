// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include <QtGui/qpa/qplatformwindow.h>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSizeF>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "EReadError.h"
#include "FormAccessibility.h"
#include "FormDefinition.h"
#include "FormReader.h"
#include "ResourceBytes.h"
#include "Utf8.h"
#include "WindowGeometry.h"

using forms::DefinitionError;
using forms::FormLayout;
using forms::FormObject;
using forms::ParseFormDefinition;
using forms::ReadForm;
using utf8::ToQString;
using workarounds::NewFormAccessible;

namespace forms {

QAccessibleInterface* AccessibleForm(const QString& /*className*/, QObject* object) {
    auto* form = qobject_cast<TForm*>(object);
    return form != nullptr ? NewFormAccessible(form) : nullptr;
}

}  // namespace forms

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    forms::WatchMonitors(*this, [this] { Refit(); });
}

QRect TForm::MonitorArea() const {
    return forms::MonitorAreaFor(frameGeometry());
}

QPoint TForm::CentredOnMonitor(const QSize& size) const {
    const QRect monitor = MonitorArea();
    return monitor.isEmpty() ? frameGeometry().topLeft()
                             : forms::CentredIn(size, monitor).topLeft();
}

std::string TForm::Caption() const {
    return QWidget::windowTitle().toStdString();
}

void TForm::SetCaption(std::string_view caption) {
    QWidget::setWindowTitle(ToQString(caption));
}

void TForm::Close() {
    QWidget::close();
}

void TForm::ReadDefinition(std::string_view className, const Published& published) {
    const QString resource = QStringLiteral(":/") + ToQString(className).toUpper();
    const std::string source = resource.toStdString();
    const std::optional<QByteArray> text = ResourceBytes(resource);
    if (!text) {
        throw DefinitionError({source, 0, {}, {}},
                              "the program holds no form definition of this name");
    }
    const FormObject definition = ParseFormDefinition(utf8::View(*text), source);
    const FormLayout layout = ReadForm(*this, className, definition, source, published);
    designedFrame_ = layout.frame;
    room_ = layout.room;
    scale_ = layout.scale;
    stored_ = layout.stored;
    tabOrder_.assign(layout.tabOrder.begin(), layout.tabOrder.end());
}

void TForm::Place() {
    // Until the windowing system tells the size of its frame, the client
    // area takes the whole stored size, laid out for the monitor at the
    // scale the start has bounded.
    placed_ = true;
    const std::vector<forms::Monitor> monitors = forms::Monitors();
    const int monitor = forms::MonitorOf(StoredFrame(), monitors);
    if (monitor >= 0) {
        LayOutOn(monitors[static_cast<std::size_t>(monitor)]);
    }
    const QRect frame = forms::StartFrame(StoredFrame(), monitors);
    setGeometry(frame);
    Settle(frame, monitors);
}

void TForm::setVisible(bool visible) {
    // Before the toolkit makes the native window, which takes the widget's
    // geometry; a form read from no stored frame keeps the size it has.
    if (visible && !placed_ && !designedFrame_.isEmpty()) {
        Place();
    }
    QWidget::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitFrame();
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
        // A window manager frames the window before it maps it, often
        // without moving it: the first exposure is when the frame is known.
        if (windowHandle() != nullptr) {
            windowHandle()->installEventFilter(this);
            // Once the toolkit has given the window the size of its pixels
            // at the new monitor's scale.
            connect(windowHandle(), &QWindow::screenChanged, this, [this] {
                QMetaObject::invokeMethod(this, &TForm::Refit, Qt::QueuedConnection);
            });
        }
        // Take the keyboard even where no window manager hands it over.
        activateWindow();
    }
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();
    // Moved by the user or the window manager: the monitor it stands on now
    // is its own.
    if (placed_ && !refitting_ && frameGeometry().topLeft() != set_) {
        away_ = false;
        const std::vector<forms::Monitor> monitors = forms::Monitors();
        const int monitor = forms::MonitorOf(frameGeometry(), monitors);
        if (monitor >= 0) {
            monitor_ = monitors[static_cast<std::size_t>(monitor)].name;
        }
    }
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The size the window keeps in device-independent pixels, the user's
    // or the layout's; not the one the toolkit gives it as it comes to a
    // monitor of another scale, its pixels kept. Qt 6.4 tells that size once
    // the window's ratio is the new one; Qt 6.8 tells it first, while
    // devicePixelRatio() still gives the old, and changes the ratio after
    // (QEvent::DevicePixelRatioChange): only the window's own pixels show at
    // which scale the size is.
    if (devicePixelRatioF() == ratio_ && forms::AtRatio(size(), NativeSize(), ratio_)) {
        client_ = size();
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        Q_EMIT Closed();
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        FitFrame();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::FitFrame() {
    // The stored size is that of the outer frame. Once the frame is known,
    // the client area gives up what the frame takes, and the frame goes to
    // the stored place.
    if (frameFitted_ || !isVisible() || designedFrame_.isEmpty()) {
        return;
    }
    const QMargins margins = FrameMargins();
    if (margins.isNull()) {
        return;
    }
    frameFitted_ = true;
    const QSize client = forms::LaidOutSize(designedFrame_.size().shrunkBy(margins), scale_);
    const std::vector<forms::Monitor> monitors = forms::Monitors();
    const QRect frame =
        forms::StartFrame(QRect(designedFrame_.topLeft(), client.grownBy(margins)), monitors);
    setGeometry(forms::ClientWithin(frame, margins));
    Settle(frame, monitors);
}

QSize TForm::NativeSize() const {
    const QWindow* window = windowHandle();
    return window != nullptr && window->handle() != nullptr
               ? window->handle()->geometry().size()
               : (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QMargins TForm::FrameMargins() const {
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

void TForm::Settle(const QRect& frame, std::span<const forms::Monitor> monitors) {
    const int monitor = forms::MonitorOf(frame, monitors);
    if (monitor >= 0) {
        monitor_ = monitors[static_cast<std::size_t>(monitor)].name;
    }
    ratio_ = devicePixelRatioF();
    client_ = size();
    set_ = frame.topLeft();
}

bool TForm::LayOutOn(const forms::Monitor& monitor) {
    const forms::LayoutRoom room = forms::RoomOn(monitor, true);
    if (stored_ == nullptr || room == room_) {
        return false;
    }
    room_ = room;
    const forms::LayoutScale before = scale_;
    scale_ = forms::LayOut(*this, *stored_, room);
    return scale_ != before;
}

void TForm::Refit() {
    if (!placed_ || !isVisible() || isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    const std::vector<forms::Monitor> monitors = forms::Monitors();
    const auto own = std::ranges::find(monitors, monitor_, &forms::Monitor::name);
    const bool ownThere = own != monitors.end();
    QRect frame = frameGeometry();
    // A monitor that goes often comes back, as a display is set up anew
    // step by step: the window keeps its name, and where it stood on it.
    if (ownThere && away_) {
        frame.moveTopLeft(home_);
        away_ = false;
    } else if (!ownThere && !away_) {
        home_ = frame.topLeft();
        away_ = true;
    }
    const int index =
        ownThere ? static_cast<int>(own - monitors.begin()) : forms::MonitorOf(frame, monitors);
    if (index < 0) {
        return;
    }
    const forms::Monitor& monitor = monitors[static_cast<std::size_t>(index)];
    const QMargins margins = FrameMargins();
    QSize client = client_;
    if (LayOutOn(monitor)) {
        client = forms::LaidOutSize(designedFrame_.size().shrunkBy(margins), scale_);
    }
    const QRect kept =
        forms::KeptFrame(QRect(frame.topLeft(), client.grownBy(margins)), monitor.name, monitors);
    ratio_ = devicePixelRatioF();
    set_ = kept.topLeft();
    refitting_ = true;
    if (client != size()) {
        setGeometry(forms::ClientWithin(kept, margins));
    } else if (kept.topLeft() != frameGeometry().topLeft()) {
        move(kept.topLeft());
    }
    refitting_ = false;
    client_ = size();
}

QRect TForm::StoredFrame() const {
    return {designedFrame_.topLeft(), forms::LaidOutSize(designedFrame_.size(), scale_)};
}

void TForm::FocusFirstControl() {
    if (focusWidget() != nullptr) {
        return;
    }
    for (const QPointer<QWidget>& control : tabOrder_) {
        if (control && control->isEnabled() && control->isVisibleTo(this) &&
            (control->focusPolicy() & Qt::TabFocus) != 0) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
