// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Accessible.h"

// Active Accessibility's identifiers, defined here rather than linked.
#include <initguid.h>
#include <oleacc.h>

namespace reader {
namespace {

// Takes over the string: copies it by its stored length, so that embedded nulls survive, and frees
// it. A null gives an empty string, and SysFreeString ignores null.
std::wstring taken(BSTR text) {
    std::wstring copy = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

}  // namespace

AccessibleAnswer accessibleOf(HWND window, bool client) {
    AccessibleAnswer answer;
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(client ? OBJID_CLIENT : OBJID_WINDOW),
                                   IID_IAccessible, reinterpret_cast<void**>(&object));
    answer.hresult = static_cast<long>(found);
    if (FAILED(found) || object == nullptr) {
        return answer;
    }
    answer.found = true;
    // CHILDID_SELF asks each getter about the object itself, not one of its children.
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    // S_OK exactly, since an object without the property may answer S_FALSE, which is a success
    // code too.
    if (object->get_accName(self, &text) == S_OK) {
        answer.name = taken(text);
    }
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK) {
        answer.value = taken(text);
    }
    VARIANT role;
    VariantInit(&role);
    // A role may also come as a string; only a number is recorded, and VariantClear frees whatever
    // came.
    if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
        answer.role = role.lVal;
        wchar_t roleText[128];
        const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 128);
        answer.roleText.assign(roleText, length);
    }
    VariantClear(&role);
    object->Release();
    return answer;
}

}  // namespace reader
