// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

// The annotation service's identifiers, defined here rather than linked.
#include <initguid.h>
#include <oleacc.h>

#include <bit>

namespace forms {

namespace {

using StartCom = HRESULT(WINAPI*)(LPVOID, DWORD);
using EndCom = void(WINAPI*)();
using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

template <class Function>
Function Find(HMODULE library, const char* name) {
    return std::bit_cast<Function>(GetProcAddress(library, name));
}

}  // namespace

AccessibleNames::~AccessibleNames() {
    if (services_ != nullptr) {
        const MSAAPROPID name = PROPID_ACC_NAME;
        for (HWND control : named_) {
            services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      &name, 1);
        }
        services_->Release();
    }
    if (comStarted_) {
        if (const auto end = Find<EndCom>(com_, "CoUninitialize")) {
            end();
        }
    }
    if (com_ != nullptr) {
        FreeLibrary(com_);
    }
}

void AccessibleNames::Name(HWND control, std::wstring name) {
    pending_.emplace_back(control, std::move(name));
}

void AccessibleNames::Apply() noexcept {
    if (applied_ || pending_.empty()) {
        return;
    }
    applied_ = true;
    // COM is loaded only here, so that the program imports none of it.
    com_ = LoadLibraryW(L"ole32.dll");
    if (com_ == nullptr) {
        return;
    }
    const auto start = Find<StartCom>(com_, "CoInitializeEx");
    const auto create = Find<CreateInstance>(com_, "CoCreateInstance");
    if (start == nullptr || create == nullptr) {
        return;
    }
    comStarted_ = SUCCEEDED(start(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    for (const auto& [control, name] : pending_) {
        if (SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, PROPID_ACC_NAME, name.c_str()))) {
            named_.push_back(control);
        }
    }
}

}  // namespace forms
