// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <array>
#include <functional>
#include <memory>

#include "DeferredTranslator.h"
#include "DestroyedWindow.h"
#include "EventDispatch.h"
#include "WaylandEnd.h"

class QSize;
class QString;
class TForm;

namespace shell {

// The toolkit as the start leaves it running: its application object, the
// translation of its own texts and the notices of windows that another
// program destroys, all as long-lived as the program. The translation is read
// when the toolkit first shows one of its texts.
struct Runtime {
    explicit Runtime(char* programName);

    // The toolkit keeps referring to its arguments: they live as long as it.
    int argc = 1;
    std::array<char*, 2> argv;
    QApplication qt;
    // Ends last before the toolkit's application object, the program's
    // windows having gone already, and before the toolkit stops its Wayland
    // threads.
    workarounds::WaylandEnd waylandEnd;
    DeferredTranslator toolkitTexts;
    workarounds::DestroyedWindowNotices destroyedWindows;
};

// How long the making of the toolkit's application object may take, which
// opens the display: it takes some 50 ms, a server on the same machine
// answers within milliseconds, a far one within a second.
constexpr int kDisplayConnectionSeconds = 8;

// The program's start, in the order it runs: every installation that holds
// for the whole process is made here and nowhere else. It comes in three
// parts, since the program makes its main form between the first and the
// second, and runs the application after the second; StartUp.cpp writes its
// steps out in that order, numbered.

// Steps 1 to 4, before any form. `title` names the program in the line that
// tells of a display that cannot be opened; `showFailure` shows what an event
// handler throws.
std::unique_ptr<Runtime> StartProgram(char* programName, const QString& title,
                                      controls::FailureHandler showFailure);

// Step 5's first part: the toolkit's scale of each screen lowered, where a
// window's `frame` (in device-independent pixels) would not fit that screen,
// to the largest at which it does (forms::ScaleWithin).
void KeepScaleWithinScreens(const QSize& frame);

// Step 5, once the main form is made and before anything of it is on the
// screen: the scale bounded by its frame, the screen's depth asked, the form
// placed; `destroyed` is called once another program destroys its window.
void StartMainForm(TForm& form, std::function<void()> destroyed);

// Step 6, the start's last: the main form's first showing, and then the
// application's icon. Throws where the platform cannot show the window.
void ShowMainForm(TForm& form, const QString& title);

// What assistive technologies are told of fields and forms. A step of the
// start, and all that a test needs that makes controls with the toolkit but
// without the application object.
void InstallAccessibility();

}  // namespace shell
