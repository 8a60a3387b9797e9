// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "TextBoundaries.h"

using workarounds::TextBoundaries;

using namespace Qt::StringLiterals;

namespace {

using Span = TextBoundaries::Span;
using Unit = TextBoundaries::Unit;

const std::vector<std::pair<Unit, std::string>> Units = {
    {Unit::Character, "character"},
    {Unit::Word, "word"},
    {Unit::Sentence, "sentence"},
    {Unit::Line, "line"},
};

const QString Smile = u"\U0001F600"_s;
const QString Zero = u"\U0001D7D8"_s;  // double-struck digits
const QString One = u"\U0001D7D9"_s;

// Every question about a megabyte of text is answered at once, as the field
// asks it: on a text it has not seen before. It takes some 7 ms at most where
// it was measured; the bound leaves room for a machine 2.5 times as slow, and
// each question is timed at its quickest of three, past the machine's other
// work. A search of the whole text for each boundary, or the toolkit's own
// finder, which never returns, takes far longer.
constexpr qint64 AtOnceNanoseconds = 25'000'000;

TEST(TextBoundariesTiming, AnswersAMegabyteAtOnce) {
    using Question = Span (TextBoundaries::*)(int, Unit) const;
    const std::vector<std::pair<Question, std::string>> Questions = {
        {&TextBoundaries::At, "at"},
        {&TextBoundaries::Before, "before"},
        {&TextBoundaries::After, "after"},
    };
    struct Row {
        std::string name;
        QString piece;
    };
    const std::vector<Row> rows = {
        {"one word", u"1"_s},
        {"words and signs", u"12 $FF -5 "_s},
        {"characters beyond 16 bits", Zero + One + u" "_s + Smile},
        {"sentences", u"Hi. "_s},
    };
    for (const Row& row : rows) {
        QString text;
        while (text.size() < (1 << 20)) {
            text += row.piece;
        }
        for (const auto& [unit, unitName] : Units) {
            for (const int offset : {-1, 0, 1, 1000, 500000, 999999}) {
                for (const auto& [question, questionName] : Questions) {
                    SCOPED_TRACE(row.name + ", " + unitName + " " + questionName + " offset " +
                                 std::to_string(offset));
                    qint64 quickest = std::numeric_limits<qint64>::max();
                    Span span;
                    for (int attempt = 0; attempt < 3; ++attempt) {
                        QElapsedTimer timer;
                        timer.start();
                        const TextBoundaries boundaries(text);
                        span = (boundaries.*question)(offset, unit);
                        const QString piece = boundaries.Text(span).toString();
                        quickest = std::min(quickest, timer.nsecsElapsed());
                    }
                    EXPECT_LT(quickest, AtOnceNanoseconds)
                        << static_cast<double>(quickest) / 1e6 << " ms";
                    EXPECT_LE(span.start, span.end);
                }
            }
        }
    }
}

}  // namespace
