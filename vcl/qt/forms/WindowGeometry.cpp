// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSizeF>
#include <algorithm>

#include "DisplayScaling.h"

namespace forms {

namespace {

// A window manager's frame edges are counted in whole device-independent
// pixels, each off by up to half of one.
constexpr int kFrameRounding = 2;

}  // namespace

std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

std::vector<QRect> AvailableAreas(std::span<const Screen> screens) {
    std::vector<QRect> areas;
    for (const Screen& screen : screens) {
        areas.push_back(screen.available);
    }
    return areas;
}

double LargestRatio(const QSizeF& size, const QSizeF& area) {
    return std::min(area.width() / size.width(), area.height() / size.height());
}

double Bounded(double wanted, double one, double largest) {
    return std::min(wanted, std::max(one, one * largest));
}

double ScaleWithin(double factor, double lowest, const QSize& frame, const QSize& available) {
    if (!(factor >= lowest)) {
        return 1;
    }
    const QSize held = frame + QSize(kFrameRounding, kFrameRounding);
    return Bounded(factor, 1, LargestRatio(QSizeF(held), QSizeF(available)));
}

const Screen* ScreenFor(const QRect& frame, std::span<const Screen> screens) {
    for (const Screen& screen : screens) {
        if (screen.geometry.contains(frame.topLeft())) {
            return &screen;
        }
    }
    const QRect nearest = NearestArea(frame, AvailableAreas(screens));
    for (const Screen& screen : screens) {
        if (!nearest.isEmpty() && screen.available == nearest) {
            return &screen;
        }
    }
    return nullptr;
}

QRect Placed(const QRect& frame, std::span<const Screen> screens) {
    const Screen* screen = ScreenFor(frame, screens);
    return screen != nullptr ? MovedInto(frame, screen->available) : frame;
}

}  // namespace forms
