// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "StartUp.h"

#include <QLibraryInfo>
#include <QString>
#include <stdexcept>
#include <string>
#include <utility>

#include "AssistiveJoin.h"
#include "BusAnswers.h"
#include "EditAccessibility.h"
#include "LostDisplay.h"
#include "ResourceLimits.h"
#include "ScaleFactor.h"
#include "SharedIconStyle.h"
#include "TForm.h"
#include "ToolkitStart.h"
#include "Utf8Locale.h"

using controls::FailureHandler;
using controls::SetFailureHandler;
using workarounds::EndOnLostDisplay;
using workarounds::InstallBusAnswers;
using workarounds::InstallEditAccessibility;
using workarounds::JoinAssistiveTechnologiesLater;
using workarounds::SharedIconStyle;
using workarounds::TakeTheToolkitsUtf8Locale;

// The file is named, not sought among the installed translations, so
// starting stays quick.
RunningToolkit::RunningToolkit(char* programName)
    : argv{programName, nullptr},
      qt(argc, argv.data()),
      toolkitTexts(QStringLiteral("qtbase_ru.qm"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

std::unique_ptr<RunningToolkit> StartToolkit(char* programName, const QString& title,
                                             FailureHandler showFailure) {
    // 1. What would keep the toolkit from starting, or from ever ending its
    // start, is told before it tries.
    for (const std::string& obstacle : {ResourceShortage(), ToolkitStartObstacle()}) {
        if (!obstacle.empty()) {
            throw std::runtime_error(obstacle);
        }
    }

    // 2. The toolkit opens the display, reading the environment as it does,
    // and within a time limit. A platform without a screen cannot show the
    // window.
    HoldToolkitMessages(title);
    std::unique_ptr<RunningToolkit> toolkit;
    try {
        KeepScaleFactorPaintable();
        TakeTheToolkitsUtf8Locale();
        LimitDisplayConnection(kDisplayConnectionSeconds);
        toolkit = std::make_unique<RunningToolkit>(programName);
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
    QCoreApplication::installTranslator(&toolkit->toolkitTexts);

    // 4. Before the first control is made: what assistive technologies are
    // told of it, and who shows what its handlers throw.
    InstallAccessibility();
    SetFailureHandler(std::move(showFailure));
    return toolkit;
}

void InstallAccessibility() {
    InstallEditAccessibility();
    InstallFormAccessibility();
    InstallBusAnswers();
    JoinAssistiveTechnologiesLater();
}
