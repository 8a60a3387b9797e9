// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "WindowPlacement.h"

QT_BEGIN_NAMESPACE
class QObject;
class QScreen;
QT_END_NAMESPACE

// The monitors as the toolkit tells of them, for the rules of
// WindowPlacement.h: the one place that reads a screen's area.
namespace forms {

// The monitors as the toolkit has them now, in its order.
std::vector<Monitor> Monitors();

// The available area of `screen` in its own pixels, which no scale changes.
QSize NativeAvailableSize(const QScreen& screen);

// The available area of the monitor of `frame` (MonitorOf); an empty
// rectangle where there is none.
QRect MonitorAreaFor(const QRect& frame);

// The room on the monitor of `frame` (RoomOn); no room where there is no
// monitor.
LayoutRoom RoomAt(const QRect& frame, bool mayShrink);

// Calls `changed`, in `receiver`'s time, once a monitor's area, size or
// density changes, or a monitor comes or goes; once it has gone, after the
// toolkit has let go of it.
void WatchMonitors(QObject& receiver, const std::function<void()>& changed);

}  // namespace forms
