// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DestroyedWindow.h"

#include <xcb/xproto.h>

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <utility>

namespace workarounds {

namespace {

// Lives as the window's child, so that it goes with the window.
class DestructionWatch : public QObject {
public:
    DestructionWatch(QWidget& window, std::function<void()> gone)
        : QObject(&window), gone_(std::move(gone)) {}

    void Gone() {
        // Once only: the toolkit's own teardown must not call it again.
        if (gone_) {
            std::exchange(gone_, {})();
        }
    }

private:
    std::function<void()> gone_;
};

QWidget* WindowOf(xcb_window_t id) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const WId own = window->internalWinId();
        if (own != 0 && own == id) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

bool DestroyedWindowNotices::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent.
    constexpr unsigned kSentByAClient = 0x80;
    if ((event->response_type & ~kSentByAClient) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (QWidget* window = WindowOf(destroyed->window)) {
        const QObjectList children = window->children();
        for (QObject* child : children) {
            if (auto* watch = dynamic_cast<DestructionWatch*>(child)) {
                watch->Gone();
            }
        }
    }
    return false;
}

void WatchForDestruction(QWidget& window, std::function<void()> gone) {
    new DestructionWatch(window, std::move(gone));
}

}  // namespace workarounds
