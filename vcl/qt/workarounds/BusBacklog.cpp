// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BusBacklog.h"

#include <dlfcn.h>

#include <QDBusConnection>
#include <QtGlobal>

namespace workarounds {

namespace {

// Above the accessibility bus's max_incoming_bytes, max_outgoing_bytes and
// max_message_size, 1,000,000,000 bytes each.
constexpr long Backlog = 3'000'000'000L;

}  // namespace

bool ToolkitStopsReadingPastTheBound() {
    // Qt 6.8's connection reads on past it, as a bare field shows.
    return QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
}

void LiftBusBacklogBound(const QDBusConnection& bus) {
    if (!ToolkitStopsReadingPastTheBound()) {
        return;
    }
    void* connection = bus.internalPointer();
    if (connection == nullptr) {
        return;
    }
    // The toolkit reaches the bus library through its own table of symbols;
    // the program asks the library loaded for the one function, and leaves
    // the connection alone where there is none.
    using SetMaxReceivedSize = void (*)(void*, long);
    void* symbol = dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size");
    if (symbol != nullptr) {
        reinterpret_cast<SetMaxReceivedSize>(symbol)(connection, Backlog);
    }
}

}  // namespace workarounds
