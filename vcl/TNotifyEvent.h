#pragma once

#include <functional>

class QObject;

// Every object that can send an event; a handler is told which one did.
using TObject = QObject;

// The handler of a plain event such as a click: the sender is the control
// that fired it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
