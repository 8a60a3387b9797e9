// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "OffscreenScreen.h"
#include "RuntimeFolder.h"
#include "TApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Widget tests draw offscreen unless told otherwise, even when listed.
    const OffscreenScreen screen;
    const RuntimeFolder runtime;
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
