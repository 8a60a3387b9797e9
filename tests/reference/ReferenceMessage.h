// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The message of a text that is no integer, as the tests expect it, from the
// one statement of it (conversion.message, which the shell tests read too).

// What the failed conversion of `text` says: the text quoted whole.
std::string ReferenceMessage(std::string_view text);

// The same as the error box shows it, with the full stop the display adds.
std::string ReferenceShownMessage(std::string_view text);
