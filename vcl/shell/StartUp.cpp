// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "StartUp.h"

#include <QLibraryInfo>
#include <QString>
#include <utility>

#include "AssistiveJoin.h"
#include "BusAnswers.h"
#include "EditAccessibility.h"
#include "ScaleFactor.h"
#include "SharedIconStyle.h"
#include "TForm.h"
#include "ToolkitStart.h"

RunningToolkit::RunningToolkit(char* programName)
    : argv{programName, nullptr}, qt(argc, argv.data()) {}

std::unique_ptr<RunningToolkit> StartToolkit(char* programName, const QString& title,
                                             FailureHandler showFailure) {
    // 1. The toolkit opens the display, reading the environment as it does.
    HoldToolkitMessages(title);
    std::unique_ptr<RunningToolkit> toolkit;
    try {
        KeepScaleFactorPaintable();
        toolkit = std::make_unique<RunningToolkit>(programName);
    } catch (...) {
        ReleaseToolkitMessages();
        throw;
    }
    ReleaseToolkitMessages();

    // 2. The toolkit's settings for the whole program. The main form's
    // closing ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new SharedIconStyle);
    // The file is named, not sought among the installed translations, so
    // starting stays quick.
    if (toolkit->toolkitTexts.load(QStringLiteral("qtbase_ru.qm"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkit->toolkitTexts);
    }

    // 3. Before the first control is made: what assistive technologies are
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
