// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

// The annotation service's identifiers, defined here rather than linked.
#include <initguid.h>
#include <oleacc.h>

#include <string>

namespace forms {

AccessibleNames::~AccessibleNames() {
    if (services_ == nullptr) {
        return;
    }
    const MSAAPROPID name = PROPID_ACC_NAME;
    for (HWND control : named_) {
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name,
                                  1);
    }
    services_->Release();
}

void AccessibleNames::Name(HWND control, std::wstring_view name) {
    if (services_ == nullptr &&
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    const std::wstring text(name);
    if (SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, text.c_str()))) {
        named_.push_back(control);
    }
}

}  // namespace forms
