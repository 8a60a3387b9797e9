// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Holds back the toolkit's messages while its application object opens the
// display. Where no display can be opened the toolkit gives up with a fatal
// message and would abort the process; here one line names the program and
// says that the display cannot be opened, and the process ends with status 1.
// Once the display is open, Release() lets the held messages out as they
// would have gone and gives the toolkit its own handling back.
class ToolkitStart {
public:
    // `title` opens the line that tells of the failure.
    explicit ToolkitStart(const QString& title);
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

    void Release();
};
