// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <array>
#include <memory>

#include "DeferredTranslator.h"
#include "EventDispatch.h"

class QString;

// The toolkit as the start leaves it running: its application object and the
// translation of its own texts, both as long-lived as the program. The
// translation is read when the toolkit first shows one of its texts.
struct RunningToolkit {
    explicit RunningToolkit(char* programName);

    // The toolkit keeps referring to its arguments: they live as long as it.
    int argc = 1;
    std::array<char*, 2> argv;
    QApplication qt;
    DeferredTranslator toolkitTexts;
};

// How long the making of the toolkit's application object may take, which
// opens the display: it takes some 50 ms, a server on the same machine
// answers within milliseconds, a far one within a second.
constexpr int kDisplayConnectionSeconds = 8;

// The program's start, in the order it runs: every installation that holds
// for the whole process is made here and nowhere else. `title` names the
// program in the line that tells of a display that cannot be opened;
// `showFailure` shows what an event handler throws.
std::unique_ptr<RunningToolkit> StartToolkit(char* programName, const QString& title,
                                             controls::FailureHandler showFailure);

// What assistive technologies are told of fields and forms. A step of the
// start, and all that a test needs that makes controls with the toolkit but
// without the application object.
void InstallAccessibility();
