// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string_view>
#include <vector>

#include "ScaleFactor.h"

using workarounds::KeepScaleFactorPaintable;
using workarounds::PaintsBelowOneToOne;

namespace {

struct ScaleFactorRow {
    std::string_view name;
    std::optional<QByteArray> set;
    std::optional<QByteArray> seen;  // by the toolkit, once it starts
};

// Sets `variable` as each row says, lets KeepScaleFactorPaintable act on it
// and checks what the toolkit would then see; unsets it at the end.
void ExpectSeen(const char* variable, const std::vector<ScaleFactorRow>& rows) {
    for (const ScaleFactorRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.set) {
            qputenv(variable, *row.set);
        } else {
            qunsetenv(variable);
        }
        KeepScaleFactorPaintable();
        if (row.seen) {
            EXPECT_EQ(qgetenv(variable).toStdString(), row.seen->toStdString());
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet(variable));
        }
    }
    qunsetenv(variable);
}

// Qt 6.4 takes a device pixel ratio below 1 as 1 and paints a window laid
// out at such a factor into a part of it; Qt 6.8 paints there as asked.
constexpr bool kToolkitPaintsBelowOne = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Fails the day the toolkit's painter changes its way below a ratio of 1:
// then the bound below goes, or comes back.
TEST(ToolkitFault, PaintsBelowARatioOfOneOnlyFromQt68) {
    EXPECT_EQ(PaintsBelowOneToOne(), kToolkitPaintsBelowOne)
        << "Qt " << qVersion() << " changed how it paints below a ratio of 1";
}

// Before any toolkit starts, as in the program, where it must act. A factor
// below 1 stays as set where the toolkit paints it, and is taken as 1 where
// it does not.
TEST(KeepScaleFactorPaintable, TakesAFactorThatTheToolkitCannotPaintAsOne) {
    const auto seenBelowOne = [](const char* set) {
        return QByteArray(kToolkitPaintsBelowOne ? set : "1");
    };
    const std::vector<ScaleFactorRow> rows = {
        {"a half", "0.5", seenBelowOne("0.5")},
        {"three quarters", "0.75", seenBelowOne("0.75")},
        {"just below one", "0.99", seenBelowOne("0.99")},
        {"one", "1", "1"},
        {"above one", "1.5", "1.5"},
        {"zero", "0", "1"},
        {"negative", "-0.5", "1"},
        {"not finite", "inf", "1"},
        {"not a number at all", "nan", "1"},
        {"no number", "small", "small"},
        {"empty", "", ""},
        {"none", std::nullopt, std::nullopt},
    };
    ExpectSeen("QT_SCALE_FACTOR", rows);
}

// A screen's own factor that is not finite leaves the toolkit with no window
// at all; every other entry is left to the toolkit, and to the bound it is
// given once the window's size is known.
TEST(KeepScaleFactorPaintable, TakesAScreensFactorThatIsNotFiniteAsOne) {
    qunsetenv("QT_SCALE_FACTOR");
    const std::vector<ScaleFactorRow> rows = {
        {"not finite", "inf", "1"},
        {"negative and not finite", "-inf", "1"},
        {"not a number at all", "nan", "1"},
        {"one screen of several", "1.5;inf;2", "1.5;1;2"},
        {"a named screen", "HDMI-1=inf;DP-2=2", "HDMI-1=1;DP-2=2"},
        {"finite, however large", "1e308", "1e308"},
        {"below one", "0.5", "0.5"},
        {"no number", "large", "large"},
        {"none", std::nullopt, std::nullopt},
    };
    ExpectSeen("QT_SCREEN_SCALE_FACTORS", rows);
}

}  // namespace
