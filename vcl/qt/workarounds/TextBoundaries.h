// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>
#include <vector>

namespace workarounds {

// A text as assistive technologies count and divide it. Offsets count
// characters (Unicode code points); -1 stands for the end of the text. A
// character is what is drawn as one (a letter with its combining marks); a
// word boundary falls where a word starts or ends, so the spaces and signs
// between two words are a unit of their own; a sentence ends after its full
// stop and the spaces behind it; the one line is the whole text.
//
// The unit at an offset holds it; at the end of the text it is the last unit,
// and no character. The unit before (after) it is the one that ends where it
// starts (starts where it ends), empty at the start (end) of the text. An
// offset beyond the text has no unit: both its ends are -1.
//
// It reads the text where it lies, which must outlive it.
class TextBoundaries {
public:
    enum class Unit { Character, Word, Sentence, Line };

    struct Span {
        int start = -1;
        int end = -1;
        friend bool operator==(Span, Span) = default;
    };

    explicit TextBoundaries(QStringView text);

    // In characters.
    int Length() const { return length_; }

    // A character offset as an index into the UTF-16 text, and back; either
    // is clamped to the text.
    qsizetype ToIndex(int offset) const;
    int ToOffset(qsizetype index) const;

    // The characters from start to end, clamped to the text.
    QStringView Text(Span span) const;

    Span At(int offset, Unit unit) const;
    Span Before(int offset, Unit unit) const;
    Span After(int offset, Unit unit) const;

    // The same questions as assistive technologies' boundaries put them,
    // where a unit runs from one boundary of a kind to the next: from a
    // word's (sentence's) start to the next one's start, the spaces and signs
    // after it included, or from the end of the one before to its own end,
    // those before it included. A character is one code point, a combining
    // mark too; the one line, the whole text. The unit at an offset runs from
    // the boundary at or before it to the one after it (from the one before
    // it to the one at or after it, for ends); the start and the end of the
    // text stand for boundaries of both kinds.
    enum class Edge { Start, End };
    Span At(int offset, Unit unit, Edge edge) const;
    Span Before(int offset, Unit unit, Edge edge) const;
    Span After(int offset, Unit unit, Edge edge) const;
    // The string at an offset as a granularity names it: from the start of
    // the unit at the offset to the start of the next one, the spaces and
    // signs after a word included (a word start at the offset and the next
    // one after it); a character is the one code point.
    Span StringAt(int offset, Unit unit) const;

private:
    // Boundaries of one edge, as character offsets, within [0, Length()].
    int StartAtOrBefore(int offset, Unit unit) const;
    int StartAfter(int offset, Unit unit) const;
    int EndBefore(int offset, Unit unit) const;
    int EndAtOrAfter(int offset, Unit unit) const;
    Span AtEdge(int offset, Unit unit, Edge edge) const;

    // Whether offset lies in the text, after -1 has been read as its end.
    bool Valid(int& offset) const;
    Span AtValid(int offset, Unit unit) const;

    // Where every Stride-th character starts, for the offsets' conversions.
    static constexpr int Stride = 1024;

    QStringView text_;
    int length_ = 0;
    std::vector<qsizetype> marks_;
};

}  // namespace workarounds
