/*
 * Runs a handler and passes whatever it throws to Application; while there is none, the exception
 * is dropped.
 */
#include "EventDispatch.h"

#include <exception>

#include "TApplication.h"

void DispatchEvent(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException(std::current_exception());
        }
    }
}
