// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BusTextAnswers.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <algorithm>
#include <optional>
#include <utility>

#include "BusField.h"
#include "TextBoundaries.h"

namespace workarounds {

namespace {

using Span = TextBoundaries::Span;
using Unit = TextBoundaries::Unit;
using Edge = TextBoundaries::Edge;

// A range of text with a value, as GetBoundedRanges gives it: (iisv).
struct BusRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant value;
};

}  // namespace

}  // namespace workarounds

Q_DECLARE_METATYPE(workarounds::BusRange)

namespace workarounds {

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const BusRange& range) {
    argument.beginStructure();
    argument << range.start << range.end << range.text << range.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusRange& range) {
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> range.value;
    argument.endStructure();
    return argument;
}

void RegisterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<BusRange>();
        qDBusRegisterMetaType<QList<BusRange>>();
        return true;
    }();
    static_cast<void>(registered);
}

// AT-SPI's boundary types, CHAR to LINE_END, and its granularities, CHAR to
// PARAGRAPH; a single-line text is one line and one paragraph.
std::optional<std::pair<Unit, Edge>> Boundary(uint type) {
    switch (type) {
        case 0:
            return std::pair{Unit::Character, Edge::Start};
        case 1:
            return std::pair{Unit::Word, Edge::Start};
        case 2:
            return std::pair{Unit::Word, Edge::End};
        case 3:
            return std::pair{Unit::Sentence, Edge::Start};
        case 4:
            return std::pair{Unit::Sentence, Edge::End};
        case 5:
            return std::pair{Unit::Line, Edge::Start};
        case 6:
            return std::pair{Unit::Line, Edge::End};
        default:
            return std::nullopt;
    }
}

std::optional<Unit> Granularity(uint granularity) {
    switch (granularity) {
        case 0:
            return Unit::Character;
        case 1:
            return Unit::Word;
        case 2:
            return Unit::Sentence;
        case 3:
        case 4:
            return Unit::Line;
        default:
            return std::nullopt;
    }
}

// The text as the bus is told it; a hidden one (a password) has no pieces.
std::optional<QString> Shown(QAccessibleInterface& object) {
    QAccessibleTextInterface* text = object.textInterface();
    if (text == nullptr || object.state().passwordEdit) {
        return std::nullopt;
    }
    if (const auto* field = dynamic_cast<const BusField*>(&object); field != nullptr) {
        return field->WholeText();
    }
    return text->text(0, text->characterCount());
}

// The boundaries of the text asked about last, kept while it is the same:
// a screen reader asks many questions of one text, and finding where its
// characters start walks the whole of it. The kept copy shares the text's
// data, which therefore cannot change or go while it is kept.
const TextBoundaries& UnitsOf(const QString& whole) {
    static QString kept;
    static std::optional<TextBoundaries> units;
    if (!units.has_value() || kept.constData() != whole.constData() ||
        kept.size() != whole.size()) {
        units.reset();
        kept = whole;
        units.emplace(kept);
    }
    return *units;
}

void ReplyPiece(const QDBusConnection& bus, const QDBusMessage& message, const QString& whole,
                const std::optional<Span>& piece) {
    if (!piece.has_value() || piece->start < 0) {
        bus.send(message.createReply(QVariantList{QString(), -1, -1}));
        return;
    }
    const TextBoundaries units(whole);
    bus.send(
        message.createReply(QVariantList{units.Text(*piece).toString(), piece->start, piece->end}));
}

// The top-level window of an object, as the bridge finds it for window
// coordinates.
QAccessibleInterface* WindowOf(QAccessibleInterface* object) {
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    while (object != nullptr && object->role() != QAccessible::Dialog &&
           object->role() != QAccessible::Window && object->parent() != application) {
        object = object->parent();
    }
    return object;
}

// A box on the screen in the coordinates AT-SPI names: the screen's, the
// window's or the parent's; none for another kind.
std::optional<QRect> InCoordinates(QAccessibleInterface& object, const QRect& box, uint kind) {
    switch (kind) {
        case 0:
            return box;
        case 1: {
            const QAccessibleInterface* window = WindowOf(&object);
            return window != nullptr ? box.translated(-window->rect().topLeft()) : box;
        }
        case 2: {
            const QAccessibleInterface* parent = object.parent();
            return parent != nullptr ? box.translated(-parent->rect().topLeft()) : box;
        }
        default:
            return std::nullopt;
    }
}

// The box of the characters from start to end, clamped to the text: in one
// walk for a field, else from the boxes of the characters, which the text's
// length bounds.
QRect RangeBox(QAccessibleInterface& object, int start, int end) {
    if (const auto* field = dynamic_cast<const BusField*>(&object); field != nullptr) {
        return field->RangeBox(start, end);
    }
    QAccessibleTextInterface* text = object.textInterface();
    const int length = text->characterCount();
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    QRect box;
    for (int offset = start; offset < end; ++offset) {
        box |= text->characterRect(offset);
    }
    return box;
}

char32_t CodePointAt(const QString& whole, int offset) {
    const TextBoundaries& units = UnitsOf(whole);
    if (offset < 0 || offset >= units.Length()) {
        return 0;
    }
    const qsizetype index = units.ToIndex(offset);
    const QChar first = whole[index];
    if (first.isHighSurrogate() && index + 1 < whole.size() && whole[index + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(first, whole[index + 1]);
    }
    return first.unicode();
}

}  // namespace

const char* const MoreTextMethods =
    "    <method name=\"GetStringAtOffset\">\n"
    "      <arg direction=\"in\" type=\"i\" name=\"offset\"/>\n"
    "      <arg direction=\"in\" type=\"u\" name=\"granularity\"/>\n"
    "      <arg direction=\"out\" type=\"s\"/>\n"
    "      <arg direction=\"out\" type=\"i\" name=\"startOffset\"/>\n"
    "      <arg direction=\"out\" type=\"i\" name=\"endOffset\"/>\n"
    "    </method>\n";
const char* const MoreTextMethodsName = "GetStringAtOffset";

bool AnswerTextQuestion(QAccessibleInterface& object, const QDBusMessage& message,
                        const QDBusConnection& bus) {
    if (object.textInterface() == nullptr) {
        return false;
    }
    RegisterTypes();
    const QString member = message.member();
    const QVariantList arguments = message.arguments();
    using Question = Span (TextBoundaries::*)(int, Unit, Edge) const;
    Question question = nullptr;
    if (member == QLatin1StringView("GetTextAtOffset")) {
        question = &TextBoundaries::At;
    } else if (member == QLatin1StringView("GetTextBeforeOffset")) {
        question = &TextBoundaries::Before;
    } else if (member == QLatin1StringView("GetTextAfterOffset")) {
        question = &TextBoundaries::After;
    }
    if (question != nullptr) {
        const std::optional<QString> whole = Shown(object);
        const auto boundary = Boundary(arguments.at(1).toUInt());
        std::optional<Span> piece;
        if (whole.has_value() && boundary.has_value()) {
            piece = (UnitsOf(*whole).*question)(arguments.at(0).toInt(), boundary->first,
                                                boundary->second);
        }
        ReplyPiece(bus, message, whole.value_or(QString()), piece);
        return true;
    }
    if (member == QLatin1StringView("GetStringAtOffset")) {
        const std::optional<QString> whole = Shown(object);
        const auto unit = Granularity(arguments.at(1).toUInt());
        std::optional<Span> piece;
        if (whole.has_value() && unit.has_value()) {
            piece = UnitsOf(*whole).StringAt(arguments.at(0).toInt(), *unit);
        }
        ReplyPiece(bus, message, whole.value_or(QString()), piece);
        return true;
    }
    if (member == QLatin1StringView("GetCharacterAtOffset")) {
        const std::optional<QString> whole = Shown(object);
        const char32_t c = whole.has_value() ? CodePointAt(*whole, arguments.at(0).toInt()) : 0;
        bus.send(message.createReply(static_cast<int>(c)));
        return true;
    }
    if (member == QLatin1StringView("GetRangeExtents")) {
        const QRect box = RangeBox(object, arguments.at(0).toInt(), arguments.at(1).toInt());
        const QRect told = InCoordinates(object, box, arguments.at(2).toUInt()).value_or(QRect());
        bus.send(
            message.createReply(QVariantList{told.x(), told.y(), told.width(), told.height()}));
        return true;
    }
    if (member == QLatin1StringView("GetBoundedRanges")) {
        // No client asks for this of a single-line field, and the bridge
        // never answers: no ranges, at once.
        bus.send(message.createReply(QVariant::fromValue(QList<BusRange>())));
        return true;
    }
    return false;
}

}  // namespace workarounds
