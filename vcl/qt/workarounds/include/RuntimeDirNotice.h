// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace workarounds {

// Without XDG_RUNTIME_DIR (a session started by su, sudo, ssh or a service)
// the toolkit looks for a sandbox's file in the runtime folder as it starts,
// and so says at every start "QStandardPaths: XDG_RUNTIME_DIR not set,
// defaulting to ...", though the program keeps nothing there. That one line
// is dropped; every other message goes on as before. Nothing is installed
// where XDG_RUNTIME_DIR is set. Call it before the toolkit starts.
void DropRuntimeDirNotice();

// Whether `message` is the toolkit's notice above.
bool IsRuntimeDirNotice(const QString& message);

}  // namespace workarounds
