// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Published.h"

#include <algorithm>

// Both lookups scan in order of registration, so the first of two equal names wins; a returned
// slot pointer may dangle once Field adds another.
const Published::FieldSlot* Published::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FieldSlot::name);
    return found == fields_.end() ? nullptr : &*found;
}

TNotifyEvent Published::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods_, name, &MethodSlot::name);
    return found == methods_.end() ? TNotifyEvent{} : found->handler;
}
