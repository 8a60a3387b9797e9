// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSize>
#include <QtGlobal>

#include "StartUp.h"

// The offscreen platform's one screen is 800 x 600: at the stored frame of
// 558 x 169 (560 x 171 with the frame's rounding), the largest factor that
// fits it is 800 / 560, about 1.43.
TEST(KeepScaleWithinScreens, BoundsTheRatioThatTheApplicationHasAlreadyTold) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1000");
    int argc = 1;
    char name[] = "scale_bound_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    // Asked before the bound, as the toolkit asks while a form is made.
    ASSERT_DOUBLE_EQ(application.devicePixelRatio(), 1000);

    shell::KeepScaleWithinScreens(QSize(558, 169));

    EXPECT_NEAR(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.4286, 1e-3);
    EXPECT_NEAR(application.devicePixelRatio(), 1.4286, 1e-3);
}
