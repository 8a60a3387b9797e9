// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The floor that summator.exe's start-up is measured against under Wine: a
// bare Win32 window of the same place, outer size, caption and font, with the
// same ten controls made in code, Windows' own EDIT, BUTTON and STATIC, and the
// same manifest (common controls 6, per-monitor DPI awareness). No form is
// read, no layer stands between it and the system.
#include <windows.h>

#include <array>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Control {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD extendedStyle;
    int left, top, width, height;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    HWND form =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"BareWindow", L"Сумматор", WS_OVERLAPPEDWINDOW, 302,
                        108, 558, 169, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"Times New Roman");
    constexpr DWORD kField = WS_TABSTOP | ES_AUTOHSCROLL;
    const std::array<Control, 10> controls{{
        {L"STATIC", L"+", 0, 0, 168, 24, 9, 19},
        {L"STATIC", L"Слагаемое", 0, 0, 40, 0, 71, 19},
        {L"STATIC", L"Слагаемое", 0, 0, 232, 0, 71, 19},
        {L"STATIC", L"Сумма", 0, 0, 456, 0, 45, 19},
        {L"EDIT", L"", kField, WS_EX_CLIENTEDGE, 8, 24, 153, 27},
        {L"EDIT", L"", kField, WS_EX_CLIENTEDGE, 184, 24, 161, 27},
        {L"BUTTON", L"=", WS_TABSTOP, 0, 352, 24, 49, 25},
        {L"EDIT", L"", kField, WS_EX_CLIENTEDGE, 408, 24, 137, 27},
        {L"BUTTON", L"Выход", WS_TABSTOP, 0, 408, 72, 81, 33},
        {L"BUTTON", L"Очистить", WS_TABSTOP, 0, 72, 64, 81, 33},
    }};
    HWND first = nullptr;
    for (const auto& control : controls) {
        HWND made =
            CreateWindowExW(control.extendedStyle, control.className, control.text,
                            WS_CHILD | WS_VISIBLE | control.style, control.left, control.top,
                            control.width, control.height, form, nullptr, instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (first == nullptr && (control.style & WS_TABSTOP) != 0) {
            first = made;
        }
    }
    ShowWindow(form, show);
    SetFocus(first);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(font);
    return static_cast<int>(message.wParam);
}
