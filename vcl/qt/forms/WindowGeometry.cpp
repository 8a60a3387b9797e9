// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WindowGeometry.h"

#include <QtGui/qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>

namespace forms {

// Turns the toolkit's screens into the plain Monitor records that the placement rules work on, and
// tells a receiver when those screens change. Each query by frame takes a fresh list, so an index
// from MonitorOf is good only for the list it was found in.
std::vector<Monitor> Monitors() {
    std::vector<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The toolkit rounds a scaled area to the nearest pixel, which may
        // reach half a pixel past the monitor: only the pixels wholly on it.
        const double scale = screen->devicePixelRatio();
        QRect available = screen->availableGeometry();
        const QSize native = NativeAvailableSize(*screen);
        // Truncates rather than rounds: 1366 native pixels at scale 1.5 are 910.67, and a width of
        // 911 would need 1366.5, so 910 is kept. The top left corner stays, and boundedTo never
        // enlarges a side.
        if (scale > 1) {
            available.setSize(
                available.size().boundedTo(QSize(static_cast<int>(native.width() / scale),
                                                 static_cast<int>(native.height() / scale))));
        }
        monitors.push_back({screen->name().toStdString(), screen->geometry(), available, scale});
    }
    return monitors;
}

QSize NativeAvailableSize(const QScreen& screen) {
    // Without a platform screen the fallback is in device-independent pixels.
    return screen.handle() != nullptr ? screen.handle()->availableGeometry().size()
                                      : screen.availableSize();
}

QRect MonitorAreaFor(const QRect& frame) {
    const std::vector<Monitor> monitors = Monitors();
    const int monitor = MonitorOf(frame, monitors);
    // The test for -1 must precede the cast, which would turn it into a huge index.
    return monitor < 0 ? QRect() : monitors[static_cast<std::size_t>(monitor)].available;
}

LayoutRoom RoomAt(const QRect& frame, bool mayShrink) {
    const std::vector<Monitor> monitors = Monitors();
    const int monitor = MonitorOf(frame, monitors);
    // The default room's area is empty, for which LayoutRatio keeps the layout as stored.
    return monitor < 0 ? LayoutRoom{}
                       : RoomOn(monitors[static_cast<std::size_t>(monitor)], mayShrink);
}

void WatchMonitors(QObject& receiver, const std::function<void()>& changed) {
    // Holds `changed` by value, since the connections outlive this call; they end with `receiver`,
    // their context object.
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
                         // The loop above reached only the screens present then, so a new one is
                         // connected here.
                         watch(screen);
                         changed();
                     });
    // The screen is gone only once the signal has been handled.
    QObject::connect(application, &QGuiApplication::screenRemoved, &receiver, [&receiver, changed] {
        // Queued, so that it runs from the receiver's event loop after this handler has returned,
        // and not at all if the receiver is destroyed first.
        QMetaObject::invokeMethod(&receiver, changed, Qt::QueuedConnection);
    });
}

}  // namespace forms
