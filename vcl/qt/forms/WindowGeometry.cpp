// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WindowGeometry.h"

#include <QtGui/qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>

namespace forms {

std::vector<Monitor> Monitors() {
    std::vector<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.push_back({screen->name().toStdString(), screen->geometry(),
                            screen->availableGeometry(), screen->devicePixelRatio()});
    }
    return monitors;
}

QSize NativeAvailableSize(const QScreen& screen) {
    return screen.handle() != nullptr ? screen.handle()->availableGeometry().size()
                                      : screen.availableSize();
}

QRect MonitorAreaFor(const QRect& frame) {
    const std::vector<Monitor> monitors = Monitors();
    const int monitor = MonitorOf(frame, monitors);
    return monitor < 0 ? QRect() : monitors[static_cast<std::size_t>(monitor)].available;
}

LayoutRoom RoomAt(const QRect& frame, bool mayShrink) {
    const std::vector<Monitor> monitors = Monitors();
    const int monitor = MonitorOf(frame, monitors);
    return monitor < 0 ? LayoutRoom{}
                       : RoomOn(monitors[static_cast<std::size_t>(monitor)], mayShrink);
}

void WatchMonitors(QObject& receiver, const std::function<void()>& changed) {
    const auto watch = [&receiver, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, &receiver, changed);
        QObject::connect(screen, &QScreen::geometryChanged, &receiver, changed);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &receiver, changed);
        QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, &receiver, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    QObject::connect(application, &QGuiApplication::screenAdded, &receiver,
                     [watch, changed](QScreen* screen) {
                         watch(screen);
                         changed();
                     });
    // The screen is gone only once the signal has been handled.
    QObject::connect(application, &QGuiApplication::screenRemoved, &receiver, [&receiver, changed] {
        QMetaObject::invokeMethod(&receiver, changed, Qt::QueuedConnection);
    });
}

}  // namespace forms
