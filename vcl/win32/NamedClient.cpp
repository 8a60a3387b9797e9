// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "NamedClient.h"

#include <utility>

namespace forms {

namespace {

// MSAA names the object itself by the integer CHILDID_SELF; a VARIANT of another type or value
// counts as not the control itself and goes to the standard object.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

}  // namespace

// Takes a reference of its own, so the caller still has to release the one it holds. `standard`
// must not be null, and the library behind `allocate` must stay loaded while this object lives,
// since the function is called at each request for the name.
NamedClient::NamedClient(IAccessible* standard, std::wstring name, AllocateText allocate) noexcept
    : standard_(standard), name_(std::move(name)), allocate_(allocate) {
    standard_->AddRef();
}

// Private, so that the object ends only through Release and can't be put on the stack.
NamedClient::~NamedClient() {
    standard_->Release();
}

// IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
// Other interfaces are refused, not sought on the standard object: a pointer from there would
// belong to a different COM object, with its own identity and count.
HRESULT NamedClient::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG NamedClient::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG NamedClient::Release() {
    // The count is kept in a local because `references_` is gone once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// The name of the control itself is ours; everything else is Windows' own.
HRESULT NamedClient::get_accName(VARIANT child, BSTR* name) {
    if (!IsSelf(child)) {
        return standard_->get_accName(child, name);
    }
    // Only the control's own name needs this check here; for a child, the pointer goes on to the
    // standard object as it came.
    if (name == nullptr) {
        return E_POINTER;
    }
    *name = allocate_(name_.c_str());
    // The caller owns the string and frees it with SysFreeString, so each request needs a fresh
    // allocation. A null from the allocator is reported as lack of memory.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT NamedClient::GetTypeInfoCount(UINT* count) {
    return standard_->GetTypeInfoCount(count);
}
HRESULT NamedClient::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}
HRESULT NamedClient::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                   DISPID* ids) {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}
HRESULT NamedClient::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                            VARIANT* result, EXCEPINFO* failure, UINT* argument) {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, failure, argument);
}
HRESULT NamedClient::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}
HRESULT NamedClient::get_accChildCount(LONG* count) {
    return standard_->get_accChildCount(count);
}
// The child is handed out as the standard object gives it, without a wrapper, so the name held
// here applies to this one object alone.
HRESULT NamedClient::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}
HRESULT NamedClient::get_accValue(VARIANT child, BSTR* value) {
    return standard_->get_accValue(child, value);
}
HRESULT NamedClient::get_accDescription(VARIANT child, BSTR* description) {
    return standard_->get_accDescription(child, description);
}
HRESULT NamedClient::get_accRole(VARIANT child, VARIANT* role) {
    return standard_->get_accRole(child, role);
}
HRESULT NamedClient::get_accState(VARIANT child, VARIANT* state) {
    return standard_->get_accState(child, state);
}
HRESULT NamedClient::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}
HRESULT NamedClient::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT NamedClient::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT NamedClient::get_accFocus(VARIANT* child) {
    return standard_->get_accFocus(child);
}
HRESULT NamedClient::get_accSelection(VARIANT* children) {
    return standard_->get_accSelection(children);
}
HRESULT NamedClient::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}
HRESULT NamedClient::accSelect(LONG flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}
HRESULT NamedClient::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}
HRESULT NamedClient::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}
HRESULT NamedClient::accHitTest(LONG left, LONG top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}
HRESULT NamedClient::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}
// Leaves `name_` as it is: whatever the standard object does with the new name, get_accName goes
// on answering for the control with the name given at construction.
HRESULT NamedClient::put_accName(VARIANT child, BSTR name) {
    return standard_->put_accName(child, name);
}
HRESULT NamedClient::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

}  // namespace forms
