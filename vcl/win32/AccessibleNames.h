// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

struct IAccPropServices;

namespace forms {

// The names that screen readers read for a form's controls where Windows
// would read none or another's: an EDIT control is named by the STATIC just
// before it among its siblings, which the form's order of creation does not
// give. Set through Windows' dynamic annotation, which its MSAA server, and
// UI Automation's proxies over it, answer with. Where the system has no
// annotation service the controls keep Windows' own names.
class AccessibleNames {
public:
    AccessibleNames() = default;
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;
    ~AccessibleNames();

    void Name(HWND control, std::wstring_view name);

private:
    IAccPropServices* services_ = nullptr;
    std::vector<HWND> named_;
};

}  // namespace forms
