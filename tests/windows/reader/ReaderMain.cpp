// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The Windows end-to-end tests' reader: another process in the program's
// Wine prefix that reads its windows as Windows' own tools do. It answers
// requests on its standard input, one a line, each with records of
// tab-separated fields and a line "end":
//   windows EXE       window HWND CLASS TEXT LEFT TOP WIDTH HEIGHT VISIBLE
//                     ENABLED OWNER STYLE, for each top-level window of
//                     EXE's processes (screen coordinates)
//   controls HWND     control HWND CLASS TEXT LEFT TOP WIDTH HEIGHT
//                     SCREEN_LEFT SCREEN_TOP VISIBLE ENABLED ID STYLE, for
//                     each descendant (within the parent's client area)
//   text HWND         text TEXT (WM_GETTEXT: a field's content)
//   rect HWND         rect LEFT TOP WIDTH HEIGHT on the screen
//   focus HWND        focus FOCUSED CLASS ACTIVE CARET of the window's thread
//   selection HWND    selection START END of a field
//   msaa HWND client|window
//                     msaa found NAME ROLE ROLE_TEXT VALUE, or msaa none
//                     HRESULT
//   placement HWND    placement SHOW: how the window shows (SW_SHOWNORMAL 1,
//                     SW_SHOWMINIMIZED 2, SW_SHOWMAXIMIZED 3)
//   manifest PATH     manifest TEXT: the manifest resource of the executable
//                     at that Windows path (a line of its own), or
//                     "manifest none"
//   hit HWND CODE     hit X Y: the middle of the caption bar's part that
//                     answers WM_NCHITTEST with CODE (20 the close box, 3 the
//                     system menu), or "hit none"
//   icon HWND         icon NAME DIFFERING OPAQUE: the standard icon shown
//   quit
// An unknown request or a window that is gone answers "error TEXT".
#include <fcntl.h>
#include <io.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "Accessible.h"
#include "IconMatch.h"
#include "Manifest.h"
#include "ReplyText.h"
#include "Windows.h"

namespace {

using reader::field;
using reader::hex;

void send(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::string number(long long value) {
    return std::to_string(value);
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

std::string handle(HWND window) {
    return hex(reinterpret_cast<unsigned long long>(window));
}

HWND windowNamed(const std::string& word) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::stoull(word, nullptr, 0)));
}

std::string joined(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& one : fields) {
        if (!line.empty()) {
            line += '\t';
        }
        line += one;
    }
    return line;
}

void listWindows(const std::string& executable) {
    for (HWND window :
         reader::topLevelWindows(std::wstring(executable.begin(), executable.end()))) {
        const RECT rect = reader::screenRect(window);
        send(joined({"window", handle(window), field(reader::className(window)),
                     field(reader::text(window)), number(rect.left), number(rect.top),
                     number(rect.right - rect.left), number(rect.bottom - rect.top),
                     flag(IsWindowVisible(window) != 0), flag(IsWindowEnabled(window) != 0),
                     handle(GetWindow(window, GW_OWNER)),
                     hex(static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)))}));
    }
}

void listControls(HWND parent) {
    for (HWND control : reader::descendants(parent)) {
        const RECT inParent = reader::parentRect(control);
        const RECT onScreen = reader::screenRect(control);
        send(joined({"control", handle(control), field(reader::className(control)),
                     field(reader::text(control)), number(inParent.left), number(inParent.top),
                     number(inParent.right - inParent.left), number(inParent.bottom - inParent.top),
                     number(onScreen.left), number(onScreen.top),
                     flag(IsWindowVisible(control) != 0), flag(IsWindowEnabled(control) != 0),
                     number(GetDlgCtrlID(control)),
                     hex(static_cast<unsigned long>(GetWindowLongW(control, GWL_STYLE)))}));
    }
}

void answer(const std::string& request) {
    std::istringstream words(request);
    std::string command, argument, option;
    words >> command >> argument >> option;
    if (command == "windows") {
        listWindows(argument);
        return;
    }
    if (command == "manifest") {
        // The path is the rest of the line, spaces and all.
        const std::string path = request.substr(std::min(request.size(), command.size() + 1));
        const auto text = reader::manifestOf(std::wstring(path.begin(), path.end()));
        send(text ? joined({"manifest", field(*text)}) : std::string("manifest\tnone"));
        return;
    }
    HWND window = argument.empty() ? nullptr : windowNamed(argument);
    if (window == nullptr || !IsWindow(window)) {
        send("error\tno window '" + argument + "'");
    } else if (command == "controls") {
        listControls(window);
    } else if (command == "text") {
        send(joined({"text", field(reader::text(window))}));
    } else if (command == "rect") {
        const RECT rect = reader::screenRect(window);
        send(joined({"rect", number(rect.left), number(rect.top), number(rect.right - rect.left),
                     number(rect.bottom - rect.top)}));
    } else if (command == "focus") {
        const auto focus = reader::threadFocus(window);
        send(joined({"focus", handle(focus.focus),
                     focus.focus != nullptr ? field(reader::className(focus.focus)) : "",
                     handle(focus.active), handle(focus.caret)}));
    } else if (command == "selection") {
        DWORD start = 0;
        DWORD end = 0;
        DWORD_PTR packed = 0;
        SendMessageTimeoutW(window, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &packed);
        start = LOWORD(packed);
        end = HIWORD(packed);
        send(joined({"selection", number(start), number(end)}));
    } else if (command == "msaa") {
        const auto object = reader::accessibleOf(window, option != "window");
        if (!object.found) {
            send(joined({"msaa", "none", hex(static_cast<unsigned long>(object.hresult))}));
        } else {
            send(joined({"msaa", "found", field(object.name), number(object.role),
                         field(object.roleText), field(object.value)}));
        }
    } else if (command == "placement") {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        send(joined({"placement", number(placement.showCmd)}));
    } else if (command == "hit") {
        POINT point{};
        if (reader::captionPart(window, std::stoi(option.empty() ? "0" : option), point)) {
            send(joined({"hit", number(point.x), number(point.y)}));
        } else {
            send("hit\tnone");
        }
    } else if (command == "icon") {
        const auto guess = reader::iconShown(window);
        send(joined({"icon", field(guess.name), number(guess.differing), number(guess.opaque)}));
    } else {
        send("error\tno request '" + command + "'");
    }
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string request;
    while (std::getline(std::cin, request)) {
        if (!request.empty() && request.back() == '\r') {
            request.pop_back();
        }
        if (request == "quit") {
            break;
        }
        if (!request.empty()) {
            answer(request);
        }
        send("end");
        std::fflush(stdout);
    }
    CoUninitialize();
    return 0;
}
