// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "StartUp.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationIcon.h"
#include "AssistiveJoin.h"
#include "BridgeWarnings.h"
#include "BusAnswers.h"
#include "EditAccessibility.h"
#include "GtkBridge.h"
#include "LostDisplay.h"
#include "ResourceLimits.h"
#include "RuntimeDirNotice.h"
#include "ScaleFactor.h"
#include "ScreenDepth.h"
#include "SharedIconStyle.h"
#include "StartGuard.h"
#include "TForm.h"
#include "Utf8Locale.h"
#include "WaylandFrame.h"
#include "WindowGeometry.h"

namespace shell {

using controls::FailureHandler;
using controls::SetFailureHandler;
using forms::AccessibleForm;
using workarounds::DropRuntimeDirNotice;
using workarounds::DropToolkitMessages;
using workarounds::EndDisplayConnectionLimit;
using workarounds::EndOnLostDisplay;
using workarounds::FirstHeldMessage;
using workarounds::HoldToolkitMessages;
using workarounds::InstallBusAnswers;
using workarounds::InstallEditAccessibility;
using workarounds::JoinAssistiveTechnologiesLater;
using workarounds::KeepGtkOffTheAccessibilityBus;
using workarounds::KeepScaleFactorPaintable;
using workarounds::LimitDisplayConnection;
using workarounds::PaintsBelowOneToOne;
using workarounds::PassOverACompositorThatHangsUp;
using workarounds::QuietTheBridgesWarnings;
using workarounds::RefuseUndrawableScreen;
using workarounds::ReleaseToolkitMessages;
using workarounds::ScreenScale;
using workarounds::ScreenScales;
using workarounds::SetScreenScales;
using workarounds::SharedIconStyle;
using workarounds::ShowWithKnownFrame;
using workarounds::StartObstacle;
using workarounds::TakeTheToolkitsUtf8Locale;
using workarounds::WatchForDestruction;

// The file is named, not sought among the installed translations, so
// starting stays quick.
Runtime::Runtime(char* programName)
    : argv{programName, nullptr},
      qt(argc, argv.data()),
      toolkitTexts(QStringLiteral("qtbase_ru.qm"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

std::unique_ptr<Runtime> StartProgram(char* programName, const QString& title,
                                      FailureHandler showFailure) {
    // 1. The program's last word is a line on standard error and status 1:
    // a standard error that no one reads any more must not end it by a
    // signal (141) instead. What would keep the toolkit from starting, or
    // from ever ending its start, is told before it tries.
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::string& obstacle : {ResourceShortage(), StartObstacle()}) {
        if (!obstacle.empty()) {
            throw std::runtime_error(obstacle);
        }
    }

    // 2. The toolkit opens the display, reading the environment as it does,
    // and within a time limit. A platform without a screen cannot show the
    // window. The toolkit's notice of a missing runtime folder, which the
    // program does not use, is not let out with the messages held.
    DropRuntimeDirNotice();
    HoldToolkitMessages(title);
    std::unique_ptr<Runtime> runtime;
    try {
        KeepScaleFactorPaintable();
        TakeTheToolkitsUtf8Locale();
        KeepGtkOffTheAccessibilityBus();
        QuietTheBridgesWarnings();
        LimitDisplayConnection(kDisplayConnectionSeconds);
        if (const std::string obstacle = PassOverACompositorThatHangsUp(); !obstacle.empty()) {
            throw std::runtime_error(obstacle);
        }
        runtime = std::make_unique<Runtime>(programName);
        EndDisplayConnectionLimit();
        if (QGuiApplication::primaryScreen() == nullptr) {
            const QString said = DropToolkitMessages();
            throw std::runtime_error(
                "the platform \"" + QGuiApplication::platformName().toStdString() +
                "\" has no screen" + (said.isEmpty() ? "" : ": " + said.toStdString()));
        }
    } catch (...) {
        EndDisplayConnectionLimit();
        DropToolkitMessages();
        throw;
    }
    ReleaseToolkitMessages();
    EndOnLostDisplay(title);

    // 3. The toolkit's settings for the whole program. The main form's
    // closing ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new SharedIconStyle);
    // Installed unread: the toolkit's texts are read from their file when
    // the first of them is shown, a context menu, say, and not at start.
    QCoreApplication::installTranslator(&runtime->toolkitTexts);
    // The windowing system's word that a window is gone, which the toolkit
    // itself does not heed, goes to the watch of that window.
    QCoreApplication::instance()->installNativeEventFilter(&runtime->destroyedWindows);

    // 4. Before the first control is made: what assistive technologies are
    // told of it, and who shows what its handlers throw.
    InstallAccessibility();
    SetFailureHandler(std::move(showFailure));
    return runtime;
}

void KeepScaleWithinScreens(const QSize& frame) {
    if (frame.isEmpty()) {
        return;
    }
    // Every screen is bounded on its own, by its own size: the window may be
    // placed on any of them, or moved there later.
    const double lowest = PaintsBelowOneToOne() ? 0.0 : 1.0;
    std::vector<ScreenScale> scales = ScreenScales();
    bool changed = false;
    for (ScreenScale& scale : scales) {
        const double bounded = forms::ScaleWithin(scale.factor, lowest, frame,
                                                  forms::NativeAvailableSize(*scale.screen));
        changed = changed || bounded != scale.factor;
        scale.factor = bounded;
    }
    if (changed) {
        SetScreenScales(scales);
    }
}

void StartMainForm(TForm& form, std::function<void()> destroyed) {
    // 5. The first window's frame is known now, and nothing of it is on the
    // screen yet: a scale that no screen holds is bounded by it, the
    // toolkit's own factor for the whole process, and the window placed at
    // the scale bounded. A screen the toolkit cannot draw on ends the start
    // here, in one line, before a window is left undrawn; asked at the scale
    // bounded, which its probe's window takes.
    KeepScaleWithinScreens(form.StoredFrame().size());
    RefuseUndrawableScreen();
    form.Place();
    WatchForDestruction(form, std::move(destroyed));
}

void ShowMainForm(TForm& form, const QString& title) {
    // 6. The window's first showing is the start's last step. A platform
    // that cannot make the window widgets paint says so and goes on with a
    // window nothing shows (vkkhrdisplay makes Vulkan's alone): the
    // toolkit's word while it makes the window ends the start.
    HoldToolkitMessages(title);
    try {
        ShowWithKnownFrame(form);
    } catch (...) {
        DropToolkitMessages();
        throw;
    }
    const QWindow* window = form.windowHandle();
    const QString said = FirstHeldMessage();
    if (window == nullptr || window->handle() == nullptr || !said.isEmpty()) {
        DropToolkitMessages();
        throw std::runtime_error("the platform \"" + QGuiApplication::platformName().toStdString() +
                                 "\" cannot show the window" +
                                 (said.isEmpty() ? "" : ": " + said.toStdString()));
    }
    ReleaseToolkitMessages();
    // The icon waits until the window is on its way to the screen: the
    // window manager takes it whenever it comes, and the window need not
    // wait for the picture to be decoded.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

void InstallAccessibility() {
    InstallEditAccessibility();
    // Every form a frame to assistive technologies.
    QAccessible::installFactory(AccessibleForm);
    InstallBusAnswers();
    JoinAssistiveTechnologiesLater();
}

}  // namespace shell
