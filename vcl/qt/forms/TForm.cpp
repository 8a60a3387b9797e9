// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <optional>
#include <string>
#include <vector>

#include "DisplayScaling.h"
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

namespace {

// Where windows may stand: each screen's area less the desktop's panels.
std::vector<QRect> ScreenAreas() {
    return forms::AvailableAreas(forms::Screens());
}

}  // namespace

namespace forms {

QAccessibleInterface* AccessibleForm(const QString& /*className*/, QObject* object) {
    auto* form = qobject_cast<TForm*>(object);
    return form != nullptr ? NewFormAccessible(form) : nullptr;
}

}  // namespace forms

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    WatchScreens();
}

void TForm::WatchScreens() {
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &TForm::KeepOnScreen);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    connect(application, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        KeepOnScreen();
    });
    // The window's screen is gone only once the signal has been handled.
    connect(application, &QGuiApplication::screenRemoved, this, [this] {
        QMetaObject::invokeMethod(this, &TForm::KeepOnScreen, Qt::QueuedConnection);
    });
}

void TForm::KeepOnScreen() {
    if (!isVisible() || isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect kept = forms::KeptOnScreen(frame, ScreenAreas());
    if (kept.topLeft() != frame.topLeft()) {
        move(kept.topLeft());
    }
}

QRect TForm::MonitorArea() const {
    return forms::NearestArea(frameGeometry(), ScreenAreas());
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
    measuredTextHeight_ = layout.measuredTextHeight;
    designedTextHeight_ = layout.designedTextHeight;
    tabOrder_.assign(layout.tabOrder.begin(), layout.tabOrder.end());
}

QRect TForm::StoredFrame() const {
    return {designedFrame_.topLeft(), ClientSize(designedFrame_.size())};
}

void TForm::Place() {
    // Until the windowing system tells the size of its frame, the client
    // area takes the whole stored size.
    placed_ = true;
    const QSize client = StoredFrame().size();
    setGeometry(QRect(PlaceFor(client), client));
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
        }
        // Take the keyboard even where no window manager hands it over.
        activateWindow();
    }
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();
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
    const QMargins margins =
        windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull()) {
        return;
    }
    frameFitted_ = true;
    const QSize client = ClientSize(designedFrame_.size().shrunkBy(margins));
    // The place is given as the client area's, inside the frame: under kwin
    // the toolkit takes the frame to stand where the client area stands, so
    // that moving the frame there would change nothing.
    const QPoint frame = PlaceFor(client.grownBy(margins));
    setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), client));
}

QPoint TForm::PlaceFor(const QSize& frame) const {
    // The stored place, scaled with the display, may put part of the window
    // beyond its screen's edge: it comes in just far enough to show whole.
    return forms::Placed(QRect(designedFrame_.topLeft(), frame), forms::Screens()).topLeft();
}

QSize TForm::ClientSize(const QSize& designed) const {
    // Controls scaled up to a larger font would reach beyond the stored
    // client area: it grows with them, so that none is hidden at the start.
    return forms::GrownSize(designed, measuredTextHeight_, designedTextHeight_);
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
