// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

// Makes every form known to assistive technologies as an application window,
// a frame named by its caption, as a main window is, where a plain top-level
// widget would be a mere filler. The controls keep interfaces of their own.
// Installing again does nothing.
void InstallFormAccessibility();
