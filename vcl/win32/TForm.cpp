// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TForm.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "EReadError.h"
#include "EventDispatch.h"
#include "FormDefinition.h"
#include "FormReader.h"
#include "FormWindow.h"
#include "TButton.h"
#include "WideText.h"

namespace forms {

FormWindow::~FormWindow() {
    if (handle != nullptr && IsWindow(handle)) {
        DestroyWindow(handle);
    }
}

}  // namespace forms

namespace {

using forms::FormWindow;

TControl* ControlOf(const FormWindow& window, HWND handle) {
    const auto found = std::ranges::find_if(window.controls, [handle](const auto& placed) {
        return placed.control->Handle() == handle;
    });
    return found == window.controls.end() ? nullptr : found->control.get();
}

// What the form makes of a message; false leaves it to the dialog manager.
bool HandleMessage(FormWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (TControl* control = ControlOf(window, reinterpret_cast<HWND>(lParam))) {
                control->Notified(HIWORD(wParam));
            } else if (LOWORD(wParam) == IDOK) {
                // Enter: the dialog manager clicks a focused button, and runs
                // nothing from a field, as no button is the default.
                if (auto* button = dynamic_cast<TButton*>(ControlOf(window, GetFocus()))) {
                    button->Notified(BN_CLICKED);
                }
            }
            // Esc's IDCANCEL runs nothing: no button is the cancel button.
            return true;
        case WM_CLOSE:
            // The form may always close; nothing is asked.
            DestroyWindow(window.handle);
            return true;
        case WM_DESTROY:
            if (window.form->OnClosed) {
                window.form->OnClosed();
            }
            return true;
        case WM_DPICHANGED: {
            forms::AdaptToDensity(window, HIWORD(wParam));
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window.handle, nullptr, suggested.left, suggested.top,
                         suggested.right - suggested.left, suggested.bottom - suggested.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return true;
        }
        default:
            return false;
    }
}

LRESULT CALLBACK FormProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* window =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->handle = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (window != nullptr) {
        bool handled = false;
        // No exception unwinds through Windows' frames: a failure goes to the
        // application's error display, as an event handler's does.
        controls::DispatchEvent([&] { handled = HandleMessage(*window, message, wParam, lParam); });
        if (handled) {
            return 0;
        }
    }
    return DefDlgProcW(handle, message, wParam, lParam);
}

// The window class of a form class, registered once: a dialog's, so that
// the dialog manager keeps the focus and the default button, with the
// button face's colour and the program's icon.
std::wstring FormWindowClass(std::wstring name) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (GetClassInfoExW(instance, name.c_str(), &existing) == 0) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FormProcedure;
        windowClass.cbWndExtra = DLGWINDOWEXTRA;
        windowClass.hInstance = instance;
        windowClass.hIcon = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                       GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name.c_str();
        if (RegisterClassExW(&windowClass) == 0) {
            throw std::runtime_error("Windows registered no window class for the form");
        }
    }
    return name;
}

// The definition's text, stored in the program as an RCDATA resource.
std::string_view DefinitionResource(const std::wstring& name, std::string_view shownName) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        throw forms::DefinitionError({shownName, 0, {}, {}}, "the program holds no such resource");
    }
    return {static_cast<const char*>(bytes), SizeofResource(instance, found)};
}

}  // namespace

TForm::TForm() : window_(std::make_unique<forms::FormWindow>()) {
    window_->form = this;
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    const HWND handle = window_->handle;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return wide::ToUtf8(text);
}

void TForm::SetCaption(std::string_view caption) {
    SetWindowTextW(window_->handle, wide::FromUtf8(caption).c_str());
}

void TForm::Close() {
    // Posted, so that the window goes once the handler that asked has
    // returned through the button's and the form's frames.
    PostMessageW(window_->handle, WM_CLOSE, 0, 0);
}

HWND TForm::Handle() const {
    return window_->handle;
}

void TForm::Show(int showCommand) {
    ShowWindow(window_->handle, showCommand);
    if (!window_->tabOrder.empty()) {
        // Through the dialog manager, as Tab would.
        SendMessageW(window_->handle, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(window_->tabOrder.front()->Handle()), TRUE);
    }
}

void TForm::Settled() {
    window_->names.Apply();
}

void TForm::ReadDefinition(std::string_view className, const Published& published) {
    std::string resource(className);
    std::ranges::transform(resource, resource.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    const std::wstring resourceName = wide::FromUtf8(resource);
    const forms::FormObject definition =
        forms::ParseFormDefinition(DefinitionResource(resourceName, resource), resource);
    const std::wstring windowClass = FormWindowClass(wide::FromUtf8(className));
    forms::ReadForm(*window_, windowClass.c_str(), className, definition, resource, published);
}
