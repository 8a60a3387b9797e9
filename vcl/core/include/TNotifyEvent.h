// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include "TObject.h"

// The handler of a plain event such as a click: the sender is the control
// that fired it.
using TNotifyEvent = std::function<void(TObject* Sender)>;
