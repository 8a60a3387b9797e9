// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTemporaryDir>
#include <optional>

// Gives the tests a runtime folder of their own (XDG_RUNTIME_DIR) where the
// caller's session gives none, as in a package build or a container: the
// toolkit then neither warns that it is missing nor falls back on a folder
// in /tmp that other runs share. Make it before the toolkit starts and keep
// it while the toolkit runs.
class RuntimeFolder {
public:
    RuntimeFolder();

private:
    std::optional<QTemporaryDir> folder_;  // made only when the session gives none
};
