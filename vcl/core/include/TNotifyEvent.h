// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

// Every object that can send an event; a handler is told which one did.
using TObject = QObject;

// The handler of a plain event such as a click: the sender is the control
// that fired it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
