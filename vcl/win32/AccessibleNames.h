// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct IAccPropServices;

namespace forms {

// The names that screen readers read for a form's controls where Windows
// would read none or another's: an EDIT control is named by the STATIC just
// before it among its siblings, which the form's order of creation does not
// give. Set through Windows' dynamic annotation, which its MSAA server, and
// UI Automation's proxies over it, answer with. Where the system keeps no
// annotation (Wine's service takes none), the control itself answers a
// screen reader's WM_GETOBJECT with an object of that name (NamedClient):
// only there, as a control that answers so would lose UI Automation's own
// proxy of its class, with its text and value patterns, on Windows.
//
// The names are noted as the form is read and given once its window shows
// (Apply): the annotation service is a COM one, whose libraries (ole32,
// oleaut32, oleacc) would otherwise load before the window is on the screen.
class AccessibleNames {
public:
    AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;
    ~AccessibleNames();

    void Name(HWND control, std::wstring name);
    // Gives the names noted; once, later calls do nothing.
    void Apply() noexcept;

    // One control that answers WM_GETOBJECT itself.
    struct Served;

private:
    void Serve(HWND control, const std::wstring& name) noexcept;

    std::vector<std::pair<HWND, std::wstring>> pending_;
    std::vector<HWND> named_;
    bool applied_ = false;
    HMODULE com_ = nullptr;
    bool comStarted_ = false;
    IAccPropServices* services_ = nullptr;
    HMODULE accessibility_ = nullptr;  // oleacc
    HMODULE automation_ = nullptr;     // oleaut32
    std::vector<std::unique_ptr<Served>> served_;
};

}  // namespace forms
