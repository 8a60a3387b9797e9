// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TextBoundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace workarounds {

namespace {

using Unit = TextBoundaries::Unit;

QTextBoundaryFinder::BoundaryType FinderType(Unit unit) {
    switch (unit) {
        case Unit::Word:
            return QTextBoundaryFinder::Word;
        case Unit::Sentence:
            return QTextBoundaryFinder::Sentence;
        default:
            return QTextBoundaryFinder::Grapheme;
    }
}

// The code point that ends (starts) at index.
char32_t CodePointBefore(QStringView text, qsizetype index) {
    const QChar last = text[index - 1];
    if (last.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate()) {
        return QChar::surrogateToUcs4(text[index - 2], last);
    }
    return last.unicode();
}

char32_t CodePointAt(QStringView text, qsizetype index) {
    const QChar first = text[index];
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(first, text[index + 1]);
    }
    return first.unicode();
}

constexpr bool IsAsciiAlphanumeric(char32_t c) {
    return (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z');
}

// A letter or digit of an alphabet: between two of them there is no word
// boundary.
bool IsAlphabetic(char32_t c) {
    if (c < 0x80) {
        return IsAsciiAlphanumeric(c);
    }
    return c < 0x0600 && (QChar::isLetter(c) || QChar::isDigit(c));
}

// Between two of these no word starts or ends: they are part of no word.
constexpr bool IsWordless(char32_t c) {
    return c < 0x80 && !IsAsciiAlphanumeric(c) && c != u'_';
}

// After one of these no sentence ends: it is no full stop, closing quote or
// bracket, space, line break, or mark or format character that would take a
// full stop's part.
constexpr bool AsciiEndsNoSentence(char32_t c) {
    return IsAsciiAlphanumeric(c) ||
           std::string_view("#$%&*+,-/:;<=>@\\^_`|~").find(static_cast<char>(c)) !=
               std::string_view::npos;
}

bool EndsNoSentence(char32_t c) {
    if (c < 0x80) {
        return AsciiEndsNoSentence(c);
    }
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
            return true;
        default:
            return false;
    }
}

// What the characters of ASCII are to a boundary, looked up at a
// character's cost: most of a long text is ASCII.
enum AsciiKind : unsigned char { Alphanumeric = 1, Wordless = 2, NoSentenceEnd = 4 };

constexpr std::array<unsigned char, 0x80> AsciiKinds = [] {
    std::array<unsigned char, 0x80> kinds{};
    for (char32_t c = 0; c < 0x80; ++c) {
        kinds[c] = static_cast<unsigned char>((IsAsciiAlphanumeric(c) ? Alphanumeric : 0) |
                                              (IsWordless(c) ? Wordless : 0) |
                                              (AsciiEndsNoSentence(c) ? NoSentenceEnd : 0));
    }
    return kinds;
}();

// Whether index lies amid ASCII where no boundary of the unit falls.
bool AmidAscii(const char16_t* units, qsizetype index, Unit unit) {
    const char16_t last = units[index - 1];
    const char16_t next = units[index];
    if (last >= 0x80 || next >= 0x80) {
        return false;
    }
    if (unit == Unit::Sentence) {
        // One space after a sign that ends no sentence ends none either.
        const char16_t sign = last == u' ' && index >= 2 ? units[index - 2] : last;
        return sign < 0x80 && (AsciiKinds[sign] & NoSentenceEnd) != 0;
    }
    const unsigned char both = AsciiKinds[last] & AsciiKinds[next] & (Alphanumeric | Wordless);
    return unit == Unit::Word && both != 0;
}

// Whether no unit boundary can fall at index, read from the characters next
// to it alone. It answers most positions of a long word, or of a sentence,
// without the toolkit's finder, which reads a whole window.
bool SurelyInside(QStringView text, qsizetype index, Unit unit) {
    if (index <= 0 || index >= text.size()) {
        return false;
    }
    if (AmidAscii(text.utf16(), index, unit)) {
        return true;
    }
    if (text[index].isLowSurrogate() && text[index - 1].isHighSurrogate()) {
        return true;
    }
    switch (unit) {
        case Unit::Word: {
            const char32_t before = CodePointBefore(text, index);
            const char32_t after = CodePointAt(text, index);
            return (IsAlphabetic(before) && IsAlphabetic(after)) ||
                   (IsWordless(before) && IsWordless(after));
        }
        case Unit::Sentence:
            return EndsNoSentence(CodePointBefore(text, index));
        default:
            return false;
    }
}

// After spaces a sentence ends only where a full stop or the like comes
// before them: where a sign that ends none does, no boundary falls at any
// position in or just after the spaces. The spaces' run is [first, last).
bool QuietSpaces(QStringView text, qsizetype first, Unit unit) {
    return unit == Unit::Sentence && first > 0 && EndsNoSentence(CodePointBefore(text, first));
}

// The last position at or before index where a boundary may fall.
qsizetype MayCutAtOrBefore(QStringView text, qsizetype index, Unit unit) {
    const char16_t* units = text.utf16();
    while (index > 0) {
        while (index > 0 && index < text.size() && AmidAscii(units, index, unit)) {
            --index;
        }
        if (index == 0) {
            break;
        }
        if (SurelyInside(text, index, unit)) {
            --index;
            continue;
        }
        if (unit == Unit::Sentence && text[index - 1] == u' ') {
            qsizetype first = index - 1;
            while (first > 0 && text[first - 1] == u' ') {
                --first;
            }
            if (QuietSpaces(text, first, unit)) {
                index = first;
                continue;
            }
        }
        break;
    }
    return index;
}

// The first position at or after index where a boundary may fall.
qsizetype MayCutAtOrAfter(QStringView text, qsizetype index, Unit unit) {
    const qsizetype size = text.size();
    const char16_t* units = text.utf16();
    while (index < size) {
        while (index > 0 && index < size && AmidAscii(units, index, unit)) {
            ++index;
        }
        if (index == size) {
            break;
        }
        if (SurelyInside(text, index, unit)) {
            ++index;
            continue;
        }
        if (unit == Unit::Sentence && text[index - 1] == u' ') {
            qsizetype first = index - 1;
            while (first > 0 && text[first - 1] == u' ') {
                --first;
            }
            qsizetype last = index;
            while (last < size && text[last] == u' ') {
                ++last;
            }
            if (QuietSpaces(text, first, unit)) {
                index = last + 1;
                continue;
            }
        }
        break;
    }
    return std::min(index, size);
}

// Which word boundaries count: any, or only where a word starts, or ends.
// Every sentence boundary is where a sentence starts.
enum class Cut { Any, Start, End };

// The toolkit's finder reads the whole text it is given, which at a
// megabyte takes milliseconds; a boundary depends on a few characters around
// it, so the finder reads a window around the position and what it finds
// there is trusted away from the window's cut edges. The window widens only
// when that is not enough.
class Window {
public:
    Window(QStringView text, qsizetype around, qsizetype radius, Unit unit, Cut cut)
        : from_(std::max<qsizetype>(0, around - radius)),
          to_(std::min(text.size(), around + radius)),
          size_(text.size()),
          unit_(unit),
          cut_(cut) {
        if (from_ > 0 && text[from_].isLowSurrogate()) {
            --from_;
        }
        if (to_ < size_ && text[to_].isLowSurrogate()) {
            ++to_;
        }
        finder_ = QTextBoundaryFinder(FinderType(unit), text.sliced(from_, to_ - from_));
    }

    bool Whole() const { return from_ == 0 && to_ == size_; }
    qsizetype Low() const { return from_ == 0 ? 0 : from_ + Margin; }
    qsizetype High() const { return to_ == size_ ? size_ : to_ - Margin; }

    // The last boundary at or before index, or -1 when the window cannot tell.
    qsizetype CutAtOrBefore(qsizetype index) {
        finder_.setPosition(index - from_);
        for (qsizetype p = index - from_; p >= 0 && p + from_ >= Low();
             p = finder_.toPreviousBoundary()) {
            if (p + from_ == 0 || IsCut()) {
                return p + from_;
            }
        }
        return -1;
    }

    // The first boundary at or after index, or -1 when the window cannot tell.
    qsizetype CutAtOrAfter(qsizetype index) {
        finder_.setPosition(index - from_);
        for (qsizetype p = index - from_; p >= 0 && p + from_ <= High();
             p = finder_.toNextBoundary()) {
            if (p + from_ == size_ || IsCut()) {
                return p + from_;
            }
        }
        return -1;
    }

private:
    static constexpr qsizetype Margin = 32;

    // Between two signs or two spaces the toolkit finds a word boundary too;
    // only where a word starts or ends does one unit end and the next begin.
    bool IsCut() const {
        if (unit_ != Unit::Word) {
            return finder_.isAtBoundary();
        }
        QTextBoundaryFinder::BoundaryReasons wanted = QTextBoundaryFinder::StartOfItem;
        if (cut_ == Cut::End) {
            wanted = QTextBoundaryFinder::EndOfItem;
        } else if (cut_ == Cut::Any) {
            wanted |= QTextBoundaryFinder::EndOfItem;
        }
        return (finder_.boundaryReasons() & wanted) != 0;
    }

    qsizetype from_;
    qsizetype to_;
    qsizetype size_;
    Unit unit_;
    Cut cut_;
    QTextBoundaryFinder finder_;
};

qsizetype CutAtOrBefore(QStringView text, qsizetype index, Unit unit, Cut kind = Cut::Any) {
    index = MayCutAtOrBefore(text, index, unit);
    for (qsizetype radius = 256; index > 0; radius *= 16) {
        Window window(text, index, radius, unit, kind);
        if (const qsizetype cut = window.CutAtOrBefore(index); cut >= 0) {
            return cut;
        }
        if (window.Whole()) {
            break;
        }
    }
    return 0;
}

qsizetype CutAtOrAfter(QStringView text, qsizetype index, Unit unit, Cut kind = Cut::Any) {
    index = MayCutAtOrAfter(text, index, unit);
    for (qsizetype radius = 256; index < text.size(); radius *= 16) {
        Window window(text, index, radius, unit, kind);
        if (const qsizetype cut = window.CutAtOrAfter(index); cut >= 0) {
            return cut;
        }
        if (window.Whole()) {
            break;
        }
    }
    return text.size();
}

// The UTF-16 range of the unit that holds the code unit at index.
std::pair<qsizetype, qsizetype> Segment(QStringView text, qsizetype index, Unit unit) {
    return {CutAtOrBefore(text, index, unit), CutAtOrAfter(text, index + 1, unit)};
}

// Where the sentence that runs from `from` to `to` ends: after its full stop,
// before the spaces behind it, and never before its start.
qsizetype Trimmed(QStringView text, qsizetype from, qsizetype to) {
    while (to > from && text[to - 1].isSpace()) {
        --to;
    }
    return to;
}

// The first sentence end at or after index.
qsizetype SentenceEndAtOrAfter(QStringView text, qsizetype index) {
    if (index >= text.size()) {
        return text.size();
    }
    const qsizetype start = CutAtOrBefore(text, index, Unit::Sentence);
    const qsizetype next = CutAtOrAfter(text, index + 1, Unit::Sentence);
    if (const qsizetype end = Trimmed(text, start, next); end >= index) {
        return end;
    }
    // Amid the spaces behind a full stop: the next sentence's end.
    if (next >= text.size()) {
        return text.size();
    }
    return Trimmed(text, next, CutAtOrAfter(text, next + 1, Unit::Sentence));
}

// The last sentence end at or before index, or the start of the text.
qsizetype SentenceEndAtOrBefore(QStringView text, qsizetype index) {
    const qsizetype start = CutAtOrBefore(text, index, Unit::Sentence);
    if (const qsizetype end = Trimmed(text, start, CutAtOrAfter(text, index + 1, Unit::Sentence));
        end <= index) {
        return end;
    }
    if (start == 0) {
        return 0;
    }
    return Trimmed(text, CutAtOrBefore(text, start - 1, Unit::Sentence), start);
}

// Whether the code unit at index is the second half of a surrogate pair.
bool SecondHalf(QStringView text, qsizetype index) {
    return index > 0 && text[index].isLowSurrogate() && text[index - 1].isHighSurrogate();
}

}  // namespace

TextBoundaries::TextBoundaries(QStringView text) : text_(text) {
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!SecondHalf(text, index)) {
            if (length_ % Stride == 0) {
                marks_.push_back(index);
            }
            ++length_;
        }
    }
}

qsizetype TextBoundaries::ToIndex(int offset) const {
    if (offset <= 0 || length_ == text_.size()) {
        return std::clamp<qsizetype>(offset, 0, text_.size());
    }
    if (offset >= length_) {
        return text_.size();
    }
    qsizetype index = marks_[static_cast<std::size_t>(offset / Stride)];
    for (int left = offset % Stride; left > 0; --left) {
        index += SecondHalf(text_, index + 1) ? 2 : 1;
    }
    return index;
}

int TextBoundaries::ToOffset(qsizetype index) const {
    index = std::clamp<qsizetype>(index, 0, text_.size());
    if (length_ == text_.size()) {
        return static_cast<int>(index);
    }
    const auto mark = std::upper_bound(marks_.begin(), marks_.end(), index) - 1;
    int offset = static_cast<int>(mark - marks_.begin()) * Stride;
    for (qsizetype i = *mark; i < index; ++i) {
        offset += SecondHalf(text_, i) ? 0 : 1;
    }
    return offset;
}

QStringView TextBoundaries::Text(Span span) const {
    const qsizetype from = ToIndex(span.start);
    return text_.sliced(from, std::max(from, ToIndex(span.end)) - from);
}

bool TextBoundaries::Valid(int& offset) const {
    if (offset == -1) {
        offset = length_;
    }
    return offset >= 0 && offset <= length_;
}

TextBoundaries::Span TextBoundaries::AtValid(int offset, Unit unit) const {
    if (length_ == 0 || (unit == Unit::Character && offset == length_)) {
        return {offset, offset};
    }
    if (unit == Unit::Line) {
        return {0, length_};
    }
    // At the end of the text, the last unit: the one that holds its last
    // character.
    const auto [from, to] = Segment(text_, ToIndex(std::min(offset, length_ - 1)), unit);
    return {ToOffset(from), ToOffset(to)};
}

TextBoundaries::Span TextBoundaries::At(int offset, Unit unit) const {
    if (!Valid(offset)) {
        return {};
    }
    return AtValid(offset, unit);
}

TextBoundaries::Span TextBoundaries::Before(int offset, Unit unit) const {
    if (!Valid(offset)) {
        return {};
    }
    const Span at = AtValid(offset, unit);
    if (at.start <= 0) {
        return {0, 0};
    }
    return AtValid(at.start - 1, unit);
}

TextBoundaries::Span TextBoundaries::After(int offset, Unit unit) const {
    if (!Valid(offset)) {
        return {};
    }
    const Span at = AtValid(offset, unit);
    if (at.end >= length_) {
        return {length_, length_};
    }
    return AtValid(at.end, unit);
}

int TextBoundaries::StartAtOrBefore(int offset, Unit unit) const {
    if (length_ == 0 || unit == Unit::Line) {
        return 0;
    }
    if (unit == Unit::Character) {
        return offset;
    }
    // At the end of the text, the start of the last unit.
    const qsizetype index = ToIndex(std::min(offset, length_ - 1));
    return ToOffset(CutAtOrBefore(text_, index, unit, Cut::Start));
}

int TextBoundaries::StartAfter(int offset, Unit unit) const {
    if (offset >= length_ || unit == Unit::Line) {
        return length_;
    }
    if (unit == Unit::Character) {
        return offset + 1;
    }
    return ToOffset(CutAtOrAfter(text_, ToIndex(offset + 1), unit, Cut::Start));
}

int TextBoundaries::EndBefore(int offset, Unit unit) const {
    if (offset <= 0 || unit == Unit::Line) {
        return 0;
    }
    if (unit == Unit::Character) {
        return offset - 1;
    }
    const qsizetype index = ToIndex(offset - 1);
    if (unit == Unit::Sentence) {
        return ToOffset(SentenceEndAtOrBefore(text_, index));
    }
    return ToOffset(CutAtOrBefore(text_, index, unit, Cut::End));
}

int TextBoundaries::EndAtOrAfter(int offset, Unit unit) const {
    if (offset >= length_ || unit == Unit::Line) {
        return length_;
    }
    if (unit == Unit::Character) {
        return offset;
    }
    if (unit == Unit::Sentence) {
        return ToOffset(SentenceEndAtOrAfter(text_, ToIndex(offset)));
    }
    return ToOffset(CutAtOrAfter(text_, ToIndex(offset), unit, Cut::End));
}

TextBoundaries::Span TextBoundaries::AtEdge(int offset, Unit unit, Edge edge) const {
    if (unit == Unit::Character) {
        return offset < length_ ? Span{offset, offset + 1} : Span{length_, length_};
    }
    if (edge == Edge::Start) {
        return {StartAtOrBefore(offset, unit), StartAfter(offset, unit)};
    }
    return {EndBefore(offset, unit), EndAtOrAfter(offset, unit)};
}

TextBoundaries::Span TextBoundaries::At(int offset, Unit unit, Edge edge) const {
    if (!Valid(offset)) {
        return {};
    }
    return AtEdge(offset, unit, edge);
}

TextBoundaries::Span TextBoundaries::Before(int offset, Unit unit, Edge edge) const {
    if (!Valid(offset)) {
        return {};
    }
    if (unit == Unit::Character) {
        return offset > 0 ? Span{std::min(offset, length_) - 1, std::min(offset, length_)}
                          : Span{0, 0};
    }
    const Span at = AtEdge(offset, unit, edge);
    if (at.start <= 0) {
        return {0, 0};
    }
    return AtEdge(edge == Edge::Start ? at.start - 1 : at.start, unit, edge);
}

TextBoundaries::Span TextBoundaries::After(int offset, Unit unit, Edge edge) const {
    if (!Valid(offset)) {
        return {};
    }
    if (unit == Unit::Character) {
        return offset + 1 < length_ ? Span{offset + 1, offset + 2} : Span{length_, length_};
    }
    const Span at = AtEdge(offset, unit, edge);
    if (at.end >= length_) {
        return {length_, length_};
    }
    return AtEdge(edge == Edge::Start ? at.end : at.end + 1, unit, edge);
}

TextBoundaries::Span TextBoundaries::StringAt(int offset, Unit unit) const {
    return At(offset, unit, Edge::Start);
}

}  // namespace workarounds
