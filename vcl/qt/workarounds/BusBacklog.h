// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QDBusConnection;
QT_END_NAMESPACE

namespace workarounds {

// (for BusAnswers) The toolkit's connection to the accessibility bus stops
// reading for good once the messages it has read but not yet handled pass
// the bus library's bound, 63 MiB: the library stops the connection's watch
// of its socket and starts it again from the thread that handled them,
// which the toolkit's watch refuses ("Socket notifiers cannot be enabled or
// disabled from another thread"). One message of 100 MiB does it, and the
// program is lost to every screen reader. The bound is raised here above
// what the accessibility bus lets through to the connection (a message of
// at most 1,000,000,000 bytes, as much queued), so that the watch is never
// stopped. Does nothing where the bus library is not the one loaded, nor
// from Qt 6.8 on, whose connection reads on.
void LiftBusBacklogBound(const QDBusConnection& bus);

}  // namespace workarounds
