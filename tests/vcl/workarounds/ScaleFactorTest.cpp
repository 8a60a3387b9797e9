// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string_view>
#include <vector>

#include "ScaleFactor.h"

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

// Before any toolkit starts, as in the program, where it must act.
TEST(KeepScaleFactorPaintable, TakesAFactorThatTheToolkitCannotPaintAsOne) {
    ASSERT_FALSE(PaintsBelowOneToOne()) << "Qt now paints below a ratio of 1: drop the limit";
    const std::vector<ScaleFactorRow> rows = {
        {"a half", "0.5", "1"},
        {"three quarters", "0.75", "1"},
        {"just below one", "0.99", "1"},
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
