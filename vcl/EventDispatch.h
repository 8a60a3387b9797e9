#pragma once

#include <functional>

// Runs the program's handler of an event. Whatever it throws is handed to the
// application's error display here, so that no exception ever unwinds through
// the toolkit's own frames.
void DispatchEvent(const std::function<void()>& handler) noexcept;
