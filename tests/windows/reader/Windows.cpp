// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Windows.h"

#include <cwctype>

namespace reader {
namespace {

// Finds windows of other processes and reads their properties through Win32 calls. The two
// enumerations pass a pointer to a local result through LPARAM, which their callbacks cast back;
// this holds because the system finishes enumerating before the call returns. Text and caption hit
// tests are messages the window itself must answer, so they are sent with a timeout. Nothing is
// kept between calls.
std::wstring lower(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return text;
}

// The file name of the executable that runs the process, without its folder.
std::wstring executableOf(DWORD process) {
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    // A process that has ended or refuses access yields an empty name, which matches no executable
    // name that has any characters.
    if (handle == nullptr) {
        return {};
    }
    wchar_t path[MAX_PATH];
    // Goes in as the buffer's capacity and comes back as the number of characters written, without
    // the terminating null.
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &length) != 0;
    CloseHandle(handle);
    if (!named) {
        return {};
    }
    std::wstring name(path, length);
    const auto slash = name.find_last_of(L"\\/");
    return slash == std::wstring::npos ? name : name.substr(slash + 1);
}

struct TopLevelSearch {
    std::wstring executable;
    std::vector<HWND> found;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TopLevelSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (lower(executableOf(process)) == search.executable) {
        search.found.push_back(window);
    }
    // TRUE keeps the enumeration going after a match too, since one process may own several
    // top-level windows.
    return TRUE;
}

BOOL CALLBACK collectChild(HWND window, LPARAM parameter) {
    reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> topLevelWindows(const std::wstring& executable) {
    TopLevelSearch search{lower(executable), {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring className(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring text(HWND window) {
    // Another process's window answers through its own thread: a hung one
    // must not hang the reader.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        return {};
    }
    // WM_GETTEXT counts the terminating null in the size it is given, but not in its result: for
    // "abc" the length is 3, the buffer 4 and copied 3, so the resize below drops the null.
    std::wstring content(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, content.size(),
                             reinterpret_cast<LPARAM>(content.data()), SMTO_ABORTIFHUNG, 2000,
                             &copied)) {
        return {};
    }
    content.resize(copied);
    return content;
}

RECT screenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT parentRect(HWND window) {
    RECT rect = screenRect(window);
    HWND parent = GetAncestor(window, GA_PARENT);
    if (parent != nullptr && parent != GetDesktopWindow()) {
        // A RECT is laid out as two points, its top left and bottom right corners, hence the count
        // of 2. A top-level window skips this and keeps its screen coordinates.
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

bool captionPart(HWND window, int code, POINT& middle) {
    const RECT rect = screenRect(window);
    const int row = rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    int first = -1;
    int last = -1;
    for (int x = rect.left; x < rect.right; ++x) {
        DWORD_PTR hit = 0;
        // Each coordinate travels as its low 16 bits, so a negative one, on a monitor left of the
        // primary, survives as a signed 16-bit value.
        const LPARAM point = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(row));
        if (!SendMessageTimeoutW(window, WM_NCHITTEST, 0, point, SMTO_ABORTIFHUNG, 2000, &hit)) {
            return false;
        }
        if (static_cast<int>(hit) == code) {
            first = first < 0 ? x : first;
            last = x;
        } else if (first >= 0) {
            // The first unbroken run of matching pixels is complete here. A run from x = 200 to
            // 220 gives a middle of 210.
            break;
        }
    }
    if (first < 0) {
        return false;
    }
    middle = {(first + last) / 2, row};
    return true;
}

ThreadFocus threadFocus(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the structure's size is set beforehand.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) {
        return {};
    }
    return {info.hwndFocus, info.hwndActive, info.hwndCaret};
}

}  // namespace reader
