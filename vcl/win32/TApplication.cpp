// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "ApplicationTitle.h"
#include "CaughtFailure.h"
#include "ErrorMessage.h"
#include "EventDispatch.h"
#include "TForm.h"
#include "WideText.h"

TApplication* Application = nullptr;

namespace {

std::u16string LowerCase(std::u16string_view text) {
    std::wstring lower(text.begin(), text.end());
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return {lower.begin(), lower.end()};
}

std::string TitleOfExecutable() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::u16string title =
        shell::ApplicationTitle(std::u16string(path.begin(), path.end()), u"\\/", LowerCase);
    return wide::ToUtf8(std::wstring(title.begin(), title.end()));
}

// How the launcher asked the window to show: maximised, minimised (without
// activation), or else normally.
int LaunchersShow() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : title_(TitleOfExecutable()) {
    Application = this;
    // Windows' own controls in the system's visual style (common controls 6,
    // which the manifest asks for).
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    controls::SetFailureHandler([this](std::string_view message) { ShowException(message); });
}

TApplication::~TApplication() {
    controls::SetFailureHandler({});
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(const std::function<std::unique_ptr<TForm>()>& create) {
    if (startFailed_) {
        return;
    }
    controls::RunCatchingFailures(
        [&] {
            forms_.push_back(create());
            if (forms_.size() == 1) {
                forms_.front()->OnClosed = [this] { Terminate(); };
            }
        },
        [this](std::string_view message) { ReportStartFailure(message); });
}

void TApplication::ReportStartFailure(std::string_view message) {
    startFailed_ = true;
    const std::string line = title_ + ": " + std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

int TApplication::Run() {
    if (startFailed_ || forms_.empty()) {
        return 1;
    }
    TForm& mainForm = *forms_.front();
    // As the launcher asked: normal, maximised or minimised.
    mainForm.Show(LaunchersShow());
    MSG message{};
    bool settled = false;
    while (true) {
        // The first time the queue is empty the window is on the screen,
        // painted, and every message of its showing handled.
        if (!settled && PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) == 0) {
            settled = true;
            mainForm.Settled();
        }
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            break;
        }
        // The dialog manager's keys: Tab, Shift+Tab, Enter, Esc, Space.
        if (IsWindow(mainForm.Handle()) && IsDialogMessageW(mainForm.Handle(), &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::ShowException(std::string_view message) {
    ReleaseCapture();
    TForm* owner = MainForm();
    const HWND window = owner != nullptr && IsWindow(owner->Handle()) ? owner->Handle() : nullptr;
    // The Unicode box, so that any addend reads as typed on any code page.
    MessageBoxW(window, wide::FromUtf8(shell::WithFullStop(message)).c_str(),
                wide::FromUtf8(title_).c_str(), MB_OK | MB_ICONSTOP);
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}
