// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A main for the tests of the controls and the form reader: the toolkit on
// its offscreen platform and no application object, which the controls and
// the reader do without, with what the start installs for controls.

#include <gtest/gtest.h>

#include <QApplication>

#include "OffscreenScreen.h"
#include "RuntimeFolder.h"

#include "StartUp.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OffscreenScreen screen;
    const RuntimeFolder runtime;
    const QApplication application(argc, argv);
    shell::InstallAccessibility();
    return RUN_ALL_TESTS();
}
