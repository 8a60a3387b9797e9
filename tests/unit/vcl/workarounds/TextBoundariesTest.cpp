// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TextBoundaries.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using workarounds::TextBoundaries;

using namespace Qt::StringLiterals;

// How a failing check shows a span; found by argument lookup.
void PrintTo(const TextBoundaries::Span& span, std::ostream* out) {
    *out << "[" << span.start << ", " << span.end << ")";
}

namespace {

using Span = TextBoundaries::Span;
using Unit = TextBoundaries::Unit;

// Each unit with the name that a failing check prints for it, so that one loop can cover all four.
const std::vector<std::pair<Unit, std::string>> Units = {
    {Unit::Character, "character"},
    {Unit::Word, "word"},
    {Unit::Sentence, "sentence"},
    {Unit::Line, "line"},
};

// A text and how it divides: each unit's pieces, which joined give the text.
struct Division {
    // Shown in the trace of a failing check.
    std::string name;
    QString text;
    // Code points, so a surrogate pair counts once and a combining mark counts by itself: "e" with
    // its accent and "x" make 3.
    int length;  // in characters
    // Here a letter and its combining mark are one piece. The Definitions table further down
    // counts them as two, since there a character is a single code point.
    QStringList characters;
    QStringList words;
    QStringList sentences;
};

// Lines have no column in the table, so Unit::Line gets an empty list. The caller puts the whole
// text in its place where the text is not empty.
const QStringList& Pieces(const Division& division, Unit unit) {
    // Static because the function returns a reference, which would dangle on a local list.
    static const QStringList none;
    switch (unit) {
        case Unit::Character:
            return division.characters;
        case Unit::Word:
            return division.words;
        case Unit::Sentence:
            return division.sentences;
        default:
            return none;
    }
}

// The pieces as spans of characters, counted by hand in the table below.
std::vector<Span> Spans(const QStringList& pieces) {
    // Lays the pieces end to end from 0, so the spans touch, ascend and leave no gap. Holding
    // relies on this.
    std::vector<Span> spans;
    int start = 0;
    for (const QString& piece : pieces) {
        // Counted in UCS-4, since size() of the QString would count a character beyond 16 bits
        // twice. The pieces "$" and "FF" give [0, 1) and [1, 3); the accented "e" gives [0, 2).
        const int length = static_cast<int>(piece.toUcs4().size());
        spans.push_back({start, start + length});
        start += length;
    }
    return spans;
}

// Two code points that divide as one piece, so an offset of 1 falls inside the piece.
const QString E = u"e\u0301"_s;  // e with a combining acute accent
const QString Smile = u"\U0001F600"_s;
// Each of these digits takes two UTF-16 units, so Zero + One + " 12" is 7 units long but 5
// characters.
const QString Zero = u"\U0001D7D8"_s;  // double-struck digits
const QString One = u"\U0001D7D9"_s;
// Stored in reading order, so offsets rise from the first letter read, whichever way the text is
// displayed.
const QString Shalom = u"\u05E9\u05DC\u05D5\u05DD"_s;
// A NUL is a character like the others: in its row a digit follows it, and the expected length of
// 4 fails if the text is cut there.
const QString Nul(1, QChar(u'\0'));

// The strings above must stay above this table: objects of one source file are initialised in the
// order they are defined, and the rows copy them. In each row the pieces of each unit must join to
// the text and their code points must add up to length, or the expected spans come out shifted.
const std::vector<Division> Divisions = {
    {"empty", QString(), 0, {}, {}, {}},
    {"hexadecimal", u"$FF"_s, 3, {u"$"_s, u"F"_s, u"F"_s}, {u"$"_s, u"FF"_s}, {u"$FF"_s}},
    {"a leading space", u" 42"_s, 3, {u" "_s, u"4"_s, u"2"_s}, {u" "_s, u"42"_s}, {u" 42"_s}},
    {"a sign", u"-5"_s, 2, {u"-"_s, u"5"_s}, {u"-"_s, u"5"_s}, {u"-5"_s}},
    {"digits", u"123"_s, 3, {u"1"_s, u"2"_s, u"3"_s}, {u"123"_s}, {u"123"_s}},
    {"right to left",
     Shalom + u" 123"_s,
     8,
     {Shalom.mid(0, 1), Shalom.mid(1, 1), Shalom.mid(2, 1), Shalom.mid(3, 1), u" "_s, u"1"_s,
      u"2"_s, u"3"_s},
     {Shalom, u" "_s, u"123"_s},
     {Shalom + u" 123"_s}},
    {"a character beyond 16 bits",
     u"a"_s + Smile + u"b"_s,
     3,
     {u"a"_s, Smile, u"b"_s},
     {u"a"_s, Smile, u"b"_s},
     {u"a"_s + Smile + u"b"_s}},
    {"digits beyond 16 bits",
     Zero + One + u" 12"_s,
     5,
     {Zero, One, u" "_s, u"1"_s, u"2"_s},
     {Zero + One, u" "_s, u"12"_s},
     {Zero + One + u" 12"_s}},
    {"a combining mark", E + u"x"_s, 3, {E, u"x"_s}, {E + u"x"_s}, {E + u"x"_s}},
    {"two sentences",
     u"Hi. 12"_s,
     6,
     {u"H"_s, u"i"_s, u"."_s, u" "_s, u"1"_s, u"2"_s},
     {u"Hi"_s, u". "_s, u"12"_s},
     {u"Hi. "_s, u"12"_s}},
    {"a NUL",
     u"12"_s + Nul + u"3"_s,
     4,
     {u"1"_s, u"2"_s, Nul, u"3"_s},
     {u"12"_s, Nul, u"3"_s},
     {u"12"_s + Nul + u"3"_s}},
};

// The piece that holds offset; at the end, the last one (no character).
Span Holding(const std::vector<Span>& spans, int offset, int length, Unit unit) {
    // An empty text has no pieces, so this return also keeps spans.back() below from being called
    // on an empty vector. A character asked for at the end of "123" is the empty span [3, 3),
    // while a word asked for there is still [0, 3).
    if (length == 0 || (unit == Unit::Character && offset == length)) {
        return {offset, offset};
    }
    // As the spans touch and ascend, the first one that ends beyond the offset holds it. In "$FF"
    // the words are [0, 1) and [1, 3), so offset 1 passes over the first and gets the second.
    for (const Span& span : spans) {
        if (offset < span.end) {
            return span;
        }
    }
    // Reached when the offset is the text's end and the unit is larger than a character: the end
    // belongs to the last piece.
    return spans.back();
}

// Offsets count characters and indices count UTF-16 units. The whole text has to convert both
// ways, and so does a place behind a surrogate pair.
TEST(TextBoundaries, CountCharactersNotUtf16Units) {
    for (const Division& row : Divisions) {
        SCOPED_TRACE(row.name);
        const TextBoundaries text(row.text);
        EXPECT_EQ(text.Length(), row.length);
        // The end must map to the end. For the digits beyond 16 bits that is offset 5 to index 7.
        EXPECT_EQ(text.ToIndex(row.length), row.text.size());
        EXPECT_EQ(text.ToOffset(row.text.size()), row.length);
        EXPECT_EQ(text.Text({0, row.length}), row.text);
    }
    const QString smiling = u"a"_s + Smile + u"b"_s;
    const TextBoundaries smile(smiling);
    // "a" is at index 0, the emoji takes 1 and 2, and "b" is at 3, so the character at offset 2
    // has index 3.
    EXPECT_EQ(smile.ToIndex(2), 3);
    EXPECT_EQ(smile.ToOffset(3), 2);
    // A span of one character must bring both halves of the surrogate pair.
    EXPECT_EQ(smile.Text({1, 2}), Smile);
    // Offsets outside the text are held to its ends: 4 is the size in UTF-16 units, not the 3
    // characters.
    EXPECT_EQ(smile.ToIndex(9), 4) << "beyond the end";
    EXPECT_EQ(smile.ToIndex(-3), 0) << "before the start";
}

// Every kind of unit at, before and after every offset from -1 to one past
// the end: the piece that holds the offset, the one before it and the one
// after it.
TEST(TextBoundaries, DivideEveryTextAtEveryOffset) {
    for (const Division& row : Divisions) {
        const TextBoundaries text(row.text);
        for (const auto& [unit, unitName] : Units) {
            std::vector<Span> spans = Spans(Pieces(row, unit));
            // The one line is the whole text. An empty text keeps its empty list, which Holding
            // does not read when the length is 0.
            if (unit == Unit::Line && row.length > 0) {
                spans = {{0, row.length}};
            }
            for (int offset = -1; offset <= row.length + 1; ++offset) {
                // The same checks run for each text, unit and offset, so the trace has to name all
                // three to show which one failed.
                SCOPED_TRACE(row.name + ", " + unitName + " at offset " + std::to_string(offset));
                if (offset == row.length + 1) {
                    // The inner parentheses are needed: without them the preprocessor would split
                    // the macro's arguments at the comma within the braces.
                    EXPECT_EQ(text.At(offset, unit), (Span{-1, -1}));
                    EXPECT_EQ(text.Before(offset, unit), (Span{-1, -1}));
                    EXPECT_EQ(text.After(offset, unit), (Span{-1, -1}));
                    // Holding knows no offset beyond the end: it would return the last piece
                    // instead of "no unit".
                    continue;
                }
                // An offset of -1 stands for the end of the text, so it must get the same answers
                // as row.length.
                const int at = offset == -1 ? row.length : offset;
                const Span holding = Holding(spans, at, row.length, unit);
                // The piece before is the one that holds the character just left of the current
                // piece. In "Hi. 12" the word at 4 is [4, 6), and offset 3 lies in ". ", so the
                // answer is [2, 4). With nothing to the left it is the empty span at 0.
                const Span before = holding.start == 0
                                        ? Span{0, 0}
                                        : Holding(spans, holding.start - 1, row.length, unit);
                // The mirror case: pieces touch, so the next one starts where the current one
                // ends. After the last piece the answer is the empty span at the text's end, not
                // [-1, -1).
                const Span after = holding.end >= row.length
                                       ? Span{row.length, row.length}
                                       : Holding(spans, holding.end, row.length, unit);
                EXPECT_EQ(text.At(offset, unit), holding);
                EXPECT_EQ(text.Before(offset, unit), before);
                EXPECT_EQ(text.After(offset, unit), after);
            }
        }
    }
}

// A long text, as a field may hold one, is read around the offset asked
// about, yet divides as the short one does.
TEST(TextBoundaries, DivideALongTextAsAShortOne) {
    QString text;
    // Whole copies of 11 characters are added until the size reaches 10000, which takes 910 of
    // them and gives 10010. The text is all ASCII, so offsets and indices are the same.
    while (text.size() < 10000) {
        text += u"Hi. 12 $FF "_s;
    }
    const TextBoundaries long_(text);
    const int length = long_.Length();
    EXPECT_EQ(long_.At(5, Unit::Word), (Span{4, 6}));
    EXPECT_EQ(long_.At(5005, Unit::Word), (Span{5005, 5007})) << "12 at 5005";
    // The copy that starts at 4994 has its "12" at 4998. That sentence runs on through the next
    // copy's "Hi. " and ends at 5009, so the answer crosses from one copy into the next.
    EXPECT_EQ(long_.At(5004, Unit::Sentence), (Span{4998, 5009}));
    // The text ends in a space, which is a piece of its own when no edge is asked for. The word
    // before it is the "FF" of the last copy.
    EXPECT_EQ(long_.At(-1, Unit::Word), (Span{length - 1, length}));
    EXPECT_EQ(long_.Before(-1, Unit::Word), (Span{length - 3, length - 1}));
    // The last sentence is "12 $FF ", 7 characters, as no further "Hi." follows to lengthen it.
    EXPECT_EQ(long_.At(length, Unit::Sentence), (Span{length - 7, length}));

    // One word that is also one sentence, with both ends 50000 characters from the offset asked
    // about. A search that stops short of them would report an edge in the middle of the digits.
    const QString oneWord(100000, QLatin1Char('7'));
    const TextBoundaries word(oneWord);
    EXPECT_EQ(word.At(50000, Unit::Word), (Span{0, 100000}));
    EXPECT_EQ(word.At(50000, Unit::Sentence), (Span{0, 100000}));
    EXPECT_EQ(word.After(50000, Unit::Word), (Span{100000, 100000}));
}

}  // namespace

namespace {

// The boundaries as assistive technologies define them
// (atspi_text_get_text_at_offset, _before_, _after_ and
// atspi_text_get_string_at_offset), each answer written out from the
// definition: a word (sentence) start runs to the next start, spaces and
// signs after it included; a word end runs from the end before it; a
// character is one code point; the one line is the whole text. An offset of
// -1 is the end; one beyond the text has no unit.
enum class Question { At, Before, After, StringAt };

// One question to TextBoundaries and its full answer, both as a span and as the text in it.
struct Definition {
    std::string name;
    QString text;
    Unit unit;
    // Not used for Question::StringAt, which takes no edge; those rows hold Start only to fill the
    // field.
    TextBoundaries::Edge edge;
    Question question;
    int offset;
    // Both start and end are -1 where the offset has no unit. Where the unit exists but has no
    // neighbour on the side asked for, they are equal and lie at that end of the text.
    int start;
    int end;
    QString piece;
};

constexpr auto Start = TextBoundaries::Edge::Start;
constexpr auto End = TextBoundaries::Edge::End;

// In "12 34" words start at 0 and 3 and end at 2 and 5. By starts it divides into [0, 3) and [3,
// 5), by ends into [0, 2) and [2, 5). An offset on a word's end still belongs to the span which
// that end closes, so by ends offset 2 gives [0, 2) and offset 3 gives [2, 5). Signs or spaces
// before the first word are a span of their own by starts, but join that word by ends: "-5" gives
// "-" or "-5".
const std::vector<Definition> Definitions = {
    {"word start at a word's start", u"12 34"_s, Unit::Word, Start, Question::At, 0, 0, 3,
     u"12 "_s},
    {"word start amid the spaces", u"12 34"_s, Unit::Word, Start, Question::At, 2, 0, 3, u"12 "_s},
    {"word start at the last word", u"12 34"_s, Unit::Word, Start, Question::At, 3, 3, 5, u"34"_s},
    {"word start at the end", u"12 34"_s, Unit::Word, Start, Question::At, 5, 3, 5, u"34"_s},
    {"word start at -1", u"12 34"_s, Unit::Word, Start, Question::At, -1, 3, 5, u"34"_s},
    {"word start beyond the end", u"12 34"_s, Unit::Word, Start, Question::At, 6, -1, -1, u""_s},
    {"word start after 0", u"12 34"_s, Unit::Word, Start, Question::After, 0, 3, 5, u"34"_s},
    {"word start after the last", u"12 34"_s, Unit::Word, Start, Question::After, 3, 5, 5, u""_s},
    {"word start before 3", u"12 34"_s, Unit::Word, Start, Question::Before, 3, 0, 3, u"12 "_s},
    {"word start before the first", u"12 34"_s, Unit::Word, Start, Question::Before, 0, 0, 0,
     u""_s},
    {"word end at 3", u"12 34"_s, Unit::Word, End, Question::At, 3, 2, 5, u" 34"_s},
    {"word end at 0", u"12 34"_s, Unit::Word, End, Question::At, 0, 0, 2, u"12"_s},
    {"word end at a word's end", u"12 34"_s, Unit::Word, End, Question::At, 2, 0, 2, u"12"_s},
    {"word end at the end", u"12 34"_s, Unit::Word, End, Question::At, 5, 2, 5, u" 34"_s},
    {"word end after 0", u"12 34"_s, Unit::Word, End, Question::After, 0, 2, 5, u" 34"_s},
    {"word end before 3", u"12 34"_s, Unit::Word, End, Question::Before, 3, 0, 2, u"12"_s},
    {"word end after the last", u"12 34"_s, Unit::Word, End, Question::After, 4, 5, 5, u""_s},
    {"the word's string at 0", u"12 34"_s, Unit::Word, Start, Question::StringAt, 0, 0, 3,
     u"12 "_s},
    {"the word's string at a space", u"12 34"_s, Unit::Word, Start, Question::StringAt, 2, 0, 3,
     u"12 "_s},
    {"the word's string at 3", u"12 34"_s, Unit::Word, Start, Question::StringAt, 3, 3, 5, u"34"_s},
    {"the word's string of $FF", u"$FF"_s, Unit::Word, Start, Question::StringAt, 0, 0, 1, u"$"_s},
    {"the character's string under a mark", u"e\u0301x"_s, Unit::Character, Start,
     Question::StringAt, 1, 1, 2, u"\u0301"_s},
    {"the line's string", u"12 34"_s, Unit::Line, Start, Question::StringAt, 4, 0, 5, u"12 34"_s},
    {"the word's string beyond the end", u"12 34"_s, Unit::Word, Start, Question::StringAt, 6, -1,
     -1, u""_s},
    {"$ before hexadecimal digits, word start", u"$FF"_s, Unit::Word, Start, Question::At, 0, 0, 1,
     u"$"_s},
    {"hexadecimal digits, word start", u"$FF"_s, Unit::Word, Start, Question::At, 1, 1, 3, u"FF"_s},
    {"$ and hexadecimal digits, word end", u"$FF"_s, Unit::Word, End, Question::At, 0, 0, 3,
     u"$FF"_s},
    {"a leading space, word start", u" 42"_s, Unit::Word, Start, Question::At, 0, 0, 1, u" "_s},
    {"a leading space, word end", u" 42"_s, Unit::Word, End, Question::At, 0, 0, 3, u" 42"_s},
    {"a sign, word start", u"-5"_s, Unit::Word, Start, Question::At, 0, 0, 1, u"-"_s},
    {"a sign, word end", u"-5"_s, Unit::Word, End, Question::At, 0, 0, 2, u"-5"_s},
    {"astral digits, word start", u"\U0001D7D8\U0001D7D9 12"_s, Unit::Word, Start, Question::At, 0,
     0, 3, u"\U0001D7D8\U0001D7D9 "_s},
    {"after astral digits, word start", u"\U0001D7D8\U0001D7D9 12"_s, Unit::Word, Start,
     Question::After, 1, 3, 5, u"12"_s},
    {"an astral character", u"\U0001D7D8\U0001D7D9 12"_s, Unit::Character, Start, Question::At, 1,
     1, 2, u"\U0001D7D9"_s},
    {"an emoji is no word", u"a\U0001F600b"_s, Unit::Word, Start, Question::At, 1, 0, 2,
     u"a\U0001F600"_s},
    {"a character beyond 16 bits", u"a\U0001F600b"_s, Unit::Character, Start, Question::At, 1, 1, 2,
     u"\U0001F600"_s},
    {"a combining mark is a character", u"e\u0301x"_s, Unit::Character, Start, Question::At, 1, 1,
     2, u"\u0301"_s},
    {"the letter under the mark", u"e\u0301x"_s, Unit::Character, Start, Question::At, 0, 0, 1,
     u"e"_s},
    {"after the letter under the mark", u"e\u0301x"_s, Unit::Character, Start, Question::After, 0,
     1, 2, u"\u0301"_s},
    {"a word with a mark", u"e\u0301x"_s, Unit::Word, Start, Question::At, 1, 0, 3, u"e\u0301x"_s},
    {"the empty text, character", u""_s, Unit::Character, Start, Question::At, 0, 0, 0, u""_s},
    {"the empty text, word start", u""_s, Unit::Word, Start, Question::At, 0, 0, 0, u""_s},
    {"the empty text, word end", u""_s, Unit::Word, End, Question::At, 0, 0, 0, u""_s},
    {"the empty text, sentence", u""_s, Unit::Sentence, Start, Question::At, 0, 0, 0, u""_s},
    {"the empty text at -1", u""_s, Unit::Word, Start, Question::At, -1, 0, 0, u""_s},
    {"the empty text at 1", u""_s, Unit::Word, Start, Question::At, 1, -1, -1, u""_s},
    {"the empty text after 0", u""_s, Unit::Word, End, Question::After, 0, 0, 0, u""_s},
    {"a character at the end", u"12 34"_s, Unit::Character, Start, Question::At, 5, 5, 5, u""_s},
    {"a character beyond the end", u"12 34"_s, Unit::Character, Start, Question::At, 6, -1, -1,
     u""_s},
    {"a character at -2", u"12 34"_s, Unit::Character, Start, Question::At, -2, -1, -1, u""_s},
    {"a character before the first", u"12 34"_s, Unit::Character, Start, Question::Before, 0, 0, 0,
     u""_s},
    {"a character before the end", u"12 34"_s, Unit::Character, Start, Question::Before, 5, 4, 5,
     u"4"_s},
    {"a character after the last", u"12 34"_s, Unit::Character, Start, Question::After, 4, 5, 5,
     u""_s},
    {"sentence start", u"Hi. 12"_s, Unit::Sentence, Start, Question::At, 0, 0, 4, u"Hi. "_s},
    {"sentence start in the second", u"Hi. 12"_s, Unit::Sentence, Start, Question::At, 4, 4, 6,
     u"12"_s},
    {"sentence start after the first", u"Hi. 12"_s, Unit::Sentence, Start, Question::After, 1, 4, 6,
     u"12"_s},
    {"sentence end at 0", u"Hi. 12"_s, Unit::Sentence, End, Question::At, 0, 0, 3, u"Hi."_s},
    {"sentence end at the full stop's end", u"Hi. 12"_s, Unit::Sentence, End, Question::At, 3, 0, 3,
     u"Hi."_s},
    {"sentence end in the second", u"Hi. 12"_s, Unit::Sentence, End, Question::At, 4, 3, 6,
     u" 12"_s},
    {"sentence end after the first", u"Hi. 12"_s, Unit::Sentence, End, Question::After, 0, 3, 6,
     u" 12"_s},
    {"sentence end before the second", u"Hi. 12"_s, Unit::Sentence, End, Question::Before, 5, 0, 3,
     u"Hi."_s},
    {"the sentence's string at the space", u"Hi. 12"_s, Unit::Sentence, Start, Question::StringAt,
     3, 0, 4, u"Hi. "_s},
    {"the line", u"12 34"_s, Unit::Line, Start, Question::At, 2, 0, 5, u"12 34"_s},
    {"the line, by its end", u"12 34"_s, Unit::Line, End, Question::At, 0, 0, 5, u"12 34"_s},
    {"before the line", u"12 34"_s, Unit::Line, Start, Question::Before, 2, 0, 0, u""_s},
    {"after the line", u"12 34"_s, Unit::Line, End, Question::After, 2, 5, 5, u""_s},
    {"the line beyond the end", u"12 34"_s, Unit::Line, Start, Question::At, 6, -1, -1, u""_s},
};

TEST(TextBoundaries, FollowTheAssistiveTechnologiesDefinitions) {
    for (const Definition& row : Definitions) {
        SCOPED_TRACE(row.name);
        const TextBoundaries text(row.text);
        Span span;
        switch (row.question) {
            case Question::At:
                span = text.At(row.offset, row.unit, row.edge);
                break;
            case Question::Before:
                span = text.Before(row.offset, row.unit, row.edge);
                break;
            case Question::After:
                span = text.After(row.offset, row.unit, row.edge);
                break;
            case Question::StringAt:
                // Takes only the offset and the unit; the rows expect the same spans as At gives
                // by starts.
                span = text.StringAt(row.offset, row.unit);
                break;
        }
        EXPECT_EQ(span, (Span{row.start, row.end}));
        // The span returned is used here, not the expected one, so rows with [-1, -1) also check
        // that Text gives an empty string for it.
        EXPECT_EQ(text.Text(span).toString(), row.piece);
    }
}

// A long text's word and sentence edges are found around the offset, at once.
TEST(TextBoundaries, FindTheEdgesOfALongTextAsOfAShortOne) {
    // Here the copies add up to 100001 characters, and the offsets asked about lie near the
    // middle, far from both ends.
    QString text;
    while (text.size() < 100000) {
        text += u"Hi. 12 $FF "_s;
    }
    const TextBoundaries long_(text);
    // 49995 starts "Hi. 12 $FF ", 11 characters.
    EXPECT_EQ(long_.At(49999, Unit::Word, Start), (Span{49999, 50003})) << "12 $";
    // By ends the span begins where "Hi" ends, at 49997, and closes where "12" does, at 50001, so
    // it takes in the full stop and the space.
    EXPECT_EQ(long_.At(49999, Unit::Word, End), (Span{49997, 50001})) << ". 12";
    // The sentence before ends with its full stop at 49998. The next full stop is in the following
    // copy, which starts at 50006, so the span closes at 50009.
    EXPECT_EQ(long_.At(50001, Unit::Sentence, End), (Span{49998, 50009})) << " 12 $FF Hi.";
    // "$" is no part of the word: the span starts at the first "F" and runs to the next word's
    // start at 50006, with the space included.
    EXPECT_EQ(long_.StringAt(50003, Unit::Word), (Span{50003, 50006})) << "FF ";
}

}  // namespace
