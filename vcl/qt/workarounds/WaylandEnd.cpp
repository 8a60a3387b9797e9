// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WaylandEnd.h"

#include <dlfcn.h>
#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <QGuiApplication>
#include <cstdint>

namespace workarounds {

namespace {

// The functions of the Wayland client library that the toolkit's plugin has
// loaded, found in it: a program on X never loads it, and does not link it.
template <typename Function>
Function* Find(void* library, const char* name) {
    // dlsym gives null for a name the library lacks, so a missing function shows up as a null
    // pointer here and is caught later by Complete().
    return reinterpret_cast<Function*>(dlsym(library, name));
}

// A table of entry points into the loaded library. The pointers own nothing and hold only while
// the library stays loaded, so a LoadedLibrary must outlive every use of them.
struct Client {
    explicit Client(void* library)
        : createQueue(Find<decltype(wl_display_create_queue)>(library, "wl_display_create_queue")),
          destroyQueue(Find<decltype(wl_event_queue_destroy)>(library, "wl_event_queue_destroy")),
          createWrapper(
              Find<decltype(wl_proxy_create_wrapper)>(library, "wl_proxy_create_wrapper")),
          destroyWrapper(
              Find<decltype(wl_proxy_wrapper_destroy)>(library, "wl_proxy_wrapper_destroy")),
          setQueue(Find<decltype(wl_proxy_set_queue)>(library, "wl_proxy_set_queue")),
          marshal(Find<decltype(wl_proxy_marshal_constructor)>(library,
                                                               "wl_proxy_marshal_constructor")),
          addListener(Find<decltype(wl_proxy_add_listener)>(library, "wl_proxy_add_listener")),
          destroyProxy(Find<decltype(wl_proxy_destroy)>(library, "wl_proxy_destroy")),
          prepareRead(Find<decltype(wl_display_prepare_read_queue)>(
              library, "wl_display_prepare_read_queue")),
          dispatchPending(Find<decltype(wl_display_dispatch_queue_pending)>(
              library, "wl_display_dispatch_queue_pending")),
          flush(Find<decltype(wl_display_flush)>(library, "wl_display_flush")),
          fd(Find<decltype(wl_display_get_fd)>(library, "wl_display_get_fd")),
          readEvents(Find<decltype(wl_display_read_events)>(library, "wl_display_read_events")),
          cancelRead(Find<decltype(wl_display_cancel_read)>(library, "wl_display_cancel_read")),
          callbackInterface(
              static_cast<const wl_interface*>(dlsym(library, "wl_callback_interface"))) {}

    // All or nothing: a single missing symbol makes the table unusable, since the calls below go
    // through these pointers without testing them again.
    [[nodiscard]] bool Complete() const {
        return createQueue != nullptr && destroyQueue != nullptr && createWrapper != nullptr &&
               destroyWrapper != nullptr && setQueue != nullptr && marshal != nullptr &&
               addListener != nullptr && destroyProxy != nullptr && prepareRead != nullptr &&
               dispatchPending != nullptr && flush != nullptr && fd != nullptr &&
               readEvents != nullptr && cancelRead != nullptr && callbackInterface != nullptr;
    }

    decltype(wl_display_create_queue)* createQueue;
    decltype(wl_event_queue_destroy)* destroyQueue;
    decltype(wl_proxy_create_wrapper)* createWrapper;
    decltype(wl_proxy_wrapper_destroy)* destroyWrapper;
    decltype(wl_proxy_set_queue)* setQueue;
    decltype(wl_proxy_marshal_constructor)* marshal;
    decltype(wl_proxy_add_listener)* addListener;
    decltype(wl_proxy_destroy)* destroyProxy;
    decltype(wl_display_prepare_read_queue)* prepareRead;
    decltype(wl_display_dispatch_queue_pending)* dispatchPending;
    decltype(wl_display_flush)* flush;
    decltype(wl_display_get_fd)* fd;
    decltype(wl_display_read_events)* readEvents;
    decltype(wl_display_cancel_read)* cancelRead;
    // A data symbol, not a function, so it is looked up without Find. It tells libwayland the type
    // of the object that the sync request creates.
    const wl_interface* callbackInterface;
};

// The loaded library, held while it is used.
class LoadedLibrary {
public:
    // RTLD_NOLOAD yields a handle only if the library is already in the process, and null
    // otherwise. A handle it does yield counts as one more reference, which the destructor gives
    // back.
    explicit LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_NOLOAD)) {}
    ~LoadedLibrary() {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }
    // A copy would close the same handle twice and drop a reference that belongs to someone else.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    [[nodiscard]] void* handle() const { return handle_; }

private:
    void* handle_;
};

// Runs inside dispatchPending, on the thread that waits. `data` is the address of the caller's
// local flag, the same one that ReadUntil watches by reference.
void Answered(void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) {
    *static_cast<bool*>(data) = true;
}

// libwayland keeps the pointer to this table, not a copy, so it has static lifetime.
const wl_callback_listener kAnswerListener{Answered};

// Reads the connection into `queue` until `answered`, or the deadline, or a
// failure. Each read is prepared and then read or given up, as libwayland
// asks of every thread that reads; the toolkit's own threads read beside it.
void ReadUntil(const Client& client, wl_display* display, wl_event_queue* queue,
               const bool& answered, std::chrono::steady_clock::time_point deadline) {
    while (!answered) {
        // Preparing fails while the queue still holds undispatched events. They are dispatched
        // until it is empty, which may already deliver the answer.
        while (client.prepareRead(display, queue) != 0) {
            if (client.dispatchPending(display, queue) < 0) {
                return;
            }
        }
        // The read is prepared by now, and must be given up before leaving, or other threads
        // reading the connection would wait for this one.
        if (answered) {
            client.cancelRead(display);
            return;
        }
        // Sends the buffered sync request; left in the buffer, it would get no answer and the poll
        // would wait in vain.
        client.flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd socket{client.fd(display), POLLIN, 0};
        // What is left is cut to whole milliseconds: with 49.3 ms to go, poll waits at most 49,
        // and with 0.7 ms to go the count is 0 and the wait ends.
        if (left.count() <= 0 || poll(&socket, 1, static_cast<int>(left.count())) <= 0) {
            client.cancelRead(display);
            return;
        }
        // readEvents uses up the prepared read even when it fails, so no cancel follows. It only
        // queues events; dispatchPending then runs the listener.
        if (client.readEvents(display) < 0 || client.dispatchPending(display, queue) < 0) {
            return;
        }
    }
}

}  // namespace

// Blocks for up to about `limit` and returns true only if the compositor answered. It handles
// requests in order, so an answer means that it has taken in those sent earlier on this
// connection.
bool ReadWaylandUntilAnswered(std::chrono::milliseconds limit) {
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        return false;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native != nullptr
            ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
            : nullptr;
    const LoadedLibrary library("libwayland-client.so.0");
    if (display == nullptr || library.handle() == nullptr) {
        return false;
    }
    const Client client(library.handle());
    if (!client.Complete()) {
        return false;
    }
    // Fixed once, so that however many rounds ReadUntil makes, they share one limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // wl_display.sync on a wrapper of the display bound to the program's own
    // queue: its answer, and only it, is dispatched here.
    wl_event_queue* queue = client.createQueue(display);
    // The new callback inherits its queue from the wrapper, so it is on the private queue from
    // birth. Setting the queue on the display itself would redirect the toolkit's objects too.
    auto* wrapper = static_cast<wl_proxy*>(client.createWrapper(display));
    client.setQueue(wrapper, queue);
    wl_proxy* callback =
        client.marshal(wrapper, WL_DISPLAY_SYNC, client.callbackInterface, nullptr);
    // The wrapper is needed only to make the request; the callback keeps the queue it was given.
    client.destroyWrapper(wrapper);
    bool answered = false;
    if (callback != nullptr) {
        // The listener's table is libwayland's array of functions.
        client.addListener(
            callback,
            reinterpret_cast<void (**)()>(const_cast<wl_callback_listener*>(&kAnswerListener)),
            &answered);
        ReadUntil(client, display, queue, answered, deadline);
        // Also done when no answer came: afterwards a late one can no longer reach `answered`,
        // which lives on this stack frame. The callback goes before the queue it is attached to.
        client.destroyProxy(callback);
    }
    client.destroyQueue(queue);
    return answered;
}

WaylandEnd::~WaylandEnd() {
    // The wait itself is what counts here; whether the answer came changes nothing for the
    // destructor.
    static_cast<void>(ReadWaylandUntilAnswered(kWaylandEndLimit));
}

}  // namespace workarounds
