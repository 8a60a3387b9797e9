// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DestroyedWindow.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <utility>

namespace {

// Lives as the window's child, so that it goes with the window.
class DestructionWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DestructionWatch(QWidget& window, std::function<void()> gone)
        : QObject(&window), window_(window), gone_(std::move(gone)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestructionWatch() override {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t" || !gone_) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that another client sent.
        constexpr unsigned kSentByAClient = 0x80;
        if ((event->response_type & ~kSentByAClient) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        const WId own = window_.internalWinId();
        if (own == 0 || destroyed->window != own) {
            return false;
        }
        // Once only: the toolkit's own teardown must not call it again.
        std::exchange(gone_, {})();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> gone_;
};

}  // namespace

void WatchForDestruction(QWidget& window, std::function<void()> gone) {
    new DestructionWatch(window, std::move(gone));
}
