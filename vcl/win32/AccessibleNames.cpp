// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

// The annotation service's identifiers, defined here rather than linked.
#include <initguid.h>
#include <oleacc.h>

#include <commctrl.h>

#include <bit>
#include <memory>
#include <new>

#include "NamedClient.h"

namespace forms {

namespace {

using StartCom = HRESULT(WINAPI*)(LPVOID, DWORD);
using EndCom = void(WINAPI*)();
using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CreateStandard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

// Windows tells subclasses apart by procedure and id together, so setting and removing must both
// pass AnswerObject with this same id.
constexpr UINT_PTR kSubclass = 1;

template <class Function>
Function Find(HMODULE library, const char* name) {
    // Null where the library has no such function, so callers test the result before calling it.
    // The pointer holds only while the library stays loaded.
    return std::bit_cast<Function>(GetProcAddress(library, name));
}

}  // namespace

// One control named through its window messages. The subclass keeps this object's address as its
// data, so it lives behind a unique_ptr and stays put when the vector grows.
struct AccessibleNames::Served {
    HWND control;
    std::wstring name;
    CreateStandard createStandard;
    ResultFromObject resultFromObject;
    AllocateText allocate;
    NamedClient* object = nullptr;  // made when first asked for

    ~Served() {
        if (object != nullptr) {
            object->Release();
        }
    }

    // The control's client area as its object; nullptr where Windows made
    // no standard one to name.
    NamedClient* Object() noexcept {
        // Made once and kept for later requests. After a failure the pointer stays null, and the
        // next request tries again.
        if (object == nullptr) {
            IAccessible* standard = nullptr;
            if (FAILED(createStandard(control, OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void**>(&standard)))) {
                return nullptr;
            }
            // Its one reference is this one's, released with it.
            object = new (std::nothrow) NamedClient(standard, name, allocate);
            // Gives up the reference that the creation handed over, also where the allocation
            // above failed.
            standard->Release();
        }
        return object;
    }
};

namespace {

// The control's own window procedure, before Windows' for its class: the
// client area's accessible object, named; everything else as it was.
LRESULT CALLBACK AnswerObject(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR data) noexcept {
    // Only the low 32 bits are compared: OBJID_CLIENT is negative, and in a 64-bit process
    // 0x00000000FFFFFFFC and 0xFFFFFFFFFFFFFFFC must both match.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        auto* served = reinterpret_cast<AccessibleNames::Served*>(data);
        if (NamedClient* object = served->Object()) {
            const LRESULT result = served->resultFromObject(IID_IAccessible, wParam, object);
            // Zero or a negative error code is no usable answer; the request then falls through to
            // the standard, unnamed object.
            if (result > 0) {
                return result;
            }
        }
    } else if (message == WM_NCDESTROY) {
        // The window's last message: the subclass must go before the window does. Its Served stays
        // in served_ until the destructor.
        RemoveWindowSubclass(control, AnswerObject, kSubclass);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

AccessibleNames::AccessibleNames() = default;

// The order matters: subclasses go before the Served objects they point to, the service is
// released before COM ends, and the libraries are unloaded last, since all the calls before run
// code in them.
AccessibleNames::~AccessibleNames() {
    for (const std::unique_ptr<Served>& served : served_) {
        if (IsWindow(served->control)) {
            RemoveWindowSubclass(served->control, AnswerObject, kSubclass);
        }
    }
    served_.clear();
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
    for (HMODULE library : {automation_, accessibility_, com_}) {
        if (library != nullptr) {
            FreeLibrary(library);
        }
    }
}

void AccessibleNames::Name(HWND control, std::wstring name) {
    pending_.emplace_back(control, std::move(name));
}

// Works through the queued names once. An empty queue leaves applied_ unset, so a later call can
// still do the work; after that, names queued anew are not taken up.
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
    // A failure here does not stop the attempt below, as the thread may already run COM in another
    // mode. Only a success is balanced by CoUninitialize.
    comStarted_ = SUCCEEDED(start(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
    }
    // Chosen for each control: the annotation service first, and Serve where there is no service
    // or it refuses. named_ records whose annotation the destructor must clear.
    for (const auto& [control, name] : pending_) {
        if (services_ != nullptr &&
            SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, PROPID_ACC_NAME, name.c_str()))) {
            named_.push_back(control);
        } else {
            Serve(control, name);
        }
    }
}

void AccessibleNames::Serve(HWND control, const std::wstring& name) noexcept {
    if (accessibility_ == nullptr) {
        accessibility_ = LoadLibraryW(L"oleacc.dll");
        automation_ = LoadLibraryW(L"oleaut32.dll");
    }
    if (accessibility_ == nullptr || automation_ == nullptr) {
        return;
    }
    // The temporary is copied and then destroyed while its object is still null, so nothing is
    // released twice.
    auto served = std::make_unique<Served>(
        Served{control, name, Find<CreateStandard>(accessibility_, "CreateStdAccessibleObject"),
               Find<ResultFromObject>(accessibility_, "LresultFromObject"),
               Find<AllocateText>(automation_, "SysAllocString")});
    if (served->createStandard == nullptr || served->resultFromObject == nullptr ||
        served->allocate == nullptr) {
        return;
    }
    // Kept only if the subclass was set; otherwise it is freed on return, with no window pointing
    // to it. For a control served twice, the later data replaces the earlier, so the last name
    // counts.
    if (SetWindowSubclass(control, AnswerObject, kSubclass,
                          reinterpret_cast<DWORD_PTR>(served.get())) != FALSE) {
        served_.push_back(std::move(served));
    }
}

}  // namespace forms
