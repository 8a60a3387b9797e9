// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AccessibleForm1Fields.h"
#include "TEdit.h"
#include "Unit1.h"

using namespace Qt::StringLiterals;

namespace {

// Plays the part of a screen reader towards Form1's edit fields: it asks their accessibility
// interfaces for text, caret, selection, boxes and words, and compares the answers with fixed rows
// and with the widget's own state. Keys, SetText and the interface itself change a field, and the
// answers must follow at once. Offsets on the interface side count whole characters, while the
// widget side counts UTF-16 units, and the sample strings here are chosen so that the two differ.
// Text events pass through RecordTextEvent into one shared list, which SetUp empties and the event
// tests read after they have typed.
const QString Shalom = u"\u05E9\u05DC\u05D5\u05DD 123"_s;   // right to left, then digits
// Three characters in four UTF-16 units: the smile takes units 1 and 2, so "b" is character 2 but
// unit 3.
const QString Smiling = u"a\U0001F600b"_s;                  // a character beyond 16 bits
// Five characters in seven units, as each of the two struck digits takes a surrogate pair.
const QString DoubleStruck = u"\U0001D7D8\U0001D7D9 12"_s;  // digits beyond 16 bits
// Three characters but only two drawn shapes, since the mark sits on its "e".
const QString Accented = u"e\u0301x"_s;                     // a combining mark
// The NUL is joined on as a QChar because, inside one literal, the digit after "\0" would be read
// as part of the octal escape.
const QString WithNul = u"12"_s + QChar(u'\0') + u"3"_s;

// A text event as an assistive technology receives it.
struct TextEvent {
    QAccessible::Event type;
    QString text;         // inserted or removed, if any
    int position = -1;    // where it was inserted or removed
    int caret = -1;       // after a caret move
    int runEnd = -1;      // where the attribute run from offset 0 ends then
    int characters = -1;  // the field's length then
};

// Global because the recorder is a plain function with no object to write to. Events stand in the
// order in which they arrived.
std::vector<TextEvent> textEvents;

// Keeps insertions, removals and caret moves and drops every other event type, so a reader of the
// list can take whatever is neither inserted nor removed for a caret move. The field is questioned
// here, during delivery, because by the end of a test it would only tell its final state.
void RecordTextEvent(QAccessibleEvent* event) {
    // Members not set below stay at -1, which no real offset or count can be mistaken for.
    TextEvent seen{event->type(), {}};
    switch (event->type()) {
        // The event's type decides its class, which is what makes the static_cast in each case
        // valid.
        case QAccessible::TextInserted:
            seen.text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            seen.position = static_cast<QAccessibleTextInsertEvent*>(event)->changePosition();
            break;
        case QAccessible::TextRemoved:
            seen.text = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
            seen.position = static_cast<QAccessibleTextRemoveEvent*>(event)->changePosition();
            break;
        case QAccessible::TextCaretMoved:
            seen.caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        default:
            return;
    }
    // An event whose object has no text interface is still recorded, with runEnd and characters
    // left at -1.
    if (QAccessibleInterface* field = event->accessibleInterface();
        field != nullptr && field->textInterface() != nullptr) {
        int start = -1;
        // Only the end of the run is kept; the start goes to a local that nothing reads.
        field->textInterface()->attributes(0, &start, &seen.runEnd);
        seen.characters = field->textInterface()->characterCount();
    }
    textEvents.push_back(seen);
}

// Form1's fields as a screen reader finds them, each of their events recorded.
class AccessibleFields : public AccessibleForm1Fields {
protected:
    AccessibleFields() : AccessibleForm1Fields(RecordTextEvent) {}

    // The list outlives each test, so without the clear a test would also count the events of the
    // one before it. The base's SetUp has to be called by hand, as this override hides it.
    void SetUp() override {
        textEvents.clear();
        AccessibleForm1Fields::SetUp();
    }
};

// What a screen reader builds the spoken line from: one run of attributes
// that covers the whole text, asked at any offset up to its end.
TEST_F(AccessibleFields, TellTheirWholeTextAsOneRunOfAttributes) {
    struct Row {
        std::string name;
        QString text;
        // The expected count in characters, not bytes: "Сумма" is 5 although its UTF-8 form, which
        // SetText receives, has 10 bytes.
        int length;
    };
    const std::vector<Row> rows = {
        {"empty", QString(), 0},
        {"one character", QStringLiteral("1"), 1},
        {"hexadecimal", QStringLiteral("$FF"), 3},
        {"the lowest sum", QStringLiteral("-2147483648"), 11},
        {"Cyrillic", QStringLiteral("Сумма"), 5},
    };
    QAccessibleInterface* field = Field("Edit3");
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        // An ASSERT, because the text and offsets asked for below make sense only if the field
        // agrees on the length.
        ASSERT_EQ(text->characterCount(), row.length);
        EXPECT_EQ(text->text(0, row.length), row.text);
        // The upper bound is included, since a caret after the last character also asks for its
        // attributes. "$FF" is asked at 0, 1, 2 and 3 and must answer 0 to 3 each time; the empty
        // text is asked once and answers 0 to 0.
        for (int offset = 0; offset <= row.length; ++offset) {
            SCOPED_TRACE("at offset " + std::to_string(offset));
            // Reset for each offset, so an answer that leaves them unwritten fails instead of
            // passing on the previous round's values.
            int start = -1;
            int end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), QString());
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, row.length);
        }
    }
}

// Entered by Tab, a field is focused with its whole text selected and the
// caret at its end, and says so.
TEST_F(AccessibleFields, TellTheirValueSelectionCaretAndStates) {
    Edit(Field("Edit2"))->SetText("$FF");
    // The key goes to the form while Edit1 has the focus, so one Tab leads to Edit2. The text is
    // set beforehand because entering selects what is there at that moment.
    QTest::keyClick(&form, Qt::Key_Tab);
    QAccessibleInterface* field = Field("Edit2");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Edit(field)->hasFocus());

    EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("$FF"));
    const QAccessible::State state = field->state();
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    EXPECT_TRUE(state.editable);
    EXPECT_TRUE(state.selectableText);
    EXPECT_FALSE(state.readOnly);
    EXPECT_FALSE(state.passwordEdit);

    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    // "$FF" has three characters, so the caret after the last one is at 3, which is also the end
    // of the selection below.
    EXPECT_EQ(text->cursorPosition(), 3);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    // A field has a single line, so the line around any offset is its whole text.
    EXPECT_EQ(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("$FF"));
    // Its presence is how an assistive technology learns that it may change the text as well as
    // read it.
    EXPECT_NE(field->editableTextInterface(), nullptr);
}

// Typing sends the text and caret events that a screen reader echoes, and the
// field it names already tells the run over its new text.
TEST_F(AccessibleFields, FollowTypingWithTextAndCaretEvents) {
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Edit(field)->hasFocus());
    QTest::keyClicks(Edit(field), QStringLiteral("$F"));
    QTest::keyClick(Edit(field), Qt::Key_Backspace);

    std::vector<QString> inserted;
    std::vector<QString> removed;
    std::vector<int> carets;
    for (const TextEvent& event : textEvents) {
        SCOPED_TRACE("event " + std::to_string(event.type));
        // Both numbers were read while the event was being delivered. A run that lagged behind the
        // new text at that moment therefore shows here, even if it is right again by the end of
        // the typing.
        EXPECT_EQ(event.runEnd, event.characters);
        if (event.type == QAccessible::TextInserted) {
            inserted.push_back(event.text);
        } else if (event.type == QAccessible::TextRemoved) {
            removed.push_back(event.text);
        } else {
            // Only caret moves can reach this branch, because RecordTextEvent lets through three
            // event types and the other two are handled above.
            carets.push_back(event.caret);
        }
    }
    // The three keys traced: "$" is inserted and the caret goes to 1, "F" is inserted and it goes
    // to 2, Backspace removes "F" and it returns to 1.
    EXPECT_EQ(inserted, (std::vector<QString>{QStringLiteral("$"), QStringLiteral("F")}));
    EXPECT_EQ(removed, (std::vector<QString>{QStringLiteral("F")}));
    EXPECT_EQ(carets, (std::vector<int>{1, 2, 1}));
}

// Character boxes lie where the field draws the characters, as the field's
// own hit test finds them, also when a long text is scrolled to its end.
TEST_F(AccessibleFields, PlaceEachCharacterWhereTheFieldDrawsIt) {
    struct Row {
        std::string name;
        QString text;
        int caret;
        int firstShown;  // the first character wholly in view
    };
    // In the last row 40 nines do not fit the field. With the caret at 40 the start is scrolled
    // out, so only characters 30 to 39 are checked as being in view.
    const std::vector<Row> rows = {
        {"caret at the start", QStringLiteral("$FF"), 0, 0},
        {"caret at the end", QStringLiteral("$FF"), 3, 0},
        {"caret amid Cyrillic", QStringLiteral("Сумма"), 2, 0},
        {"a long text scrolled to its end", QString(40, QLatin1Char('9')), 40, 30},
    };
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        Edit(field)->setCursorPosition(row.caret);
        Edit(field)->repaint();  // the field scrolls its text as it paints
        // Both this rectangle and the character boxes are in screen coordinates, so they can be
        // compared without mapping.
        const QRect inView = field->rect();
        const int length = static_cast<int>(row.text.size());
        // Valid offsets run from 0 to length - 1. The places just outside, on either side, have no
        // character and so must give an empty box.
        EXPECT_TRUE(text->characterRect(-1).isEmpty());
        EXPECT_TRUE(text->characterRect(length).isEmpty());
        QRect previous;
        for (int offset = row.firstShown; offset < length; ++offset) {
            SCOPED_TRACE("character " + std::to_string(offset));
            const QRect box = text->characterRect(offset);
            ASSERT_FALSE(box.isEmpty());
            EXPECT_TRUE(inView.contains(box)) << "the field's rectangle does not hold it";
            // A point in the left half belongs to this character even for a hit test that rounds
            // to the nearest gap between characters; from the right half such a test would give
            // offset + 1.
            const QPoint leftQuarter(box.left() + box.width() / 4, box.center().y());
            EXPECT_EQ(text->offsetAtPoint(leftQuarter), offset);
            // The first character checked has no neighbour yet, and a default QRect is null.
            if (!previous.isNull()) {
                // QRect's right() is the last column inside the box, so the next box should start
                // one further. With a box from 10 to 17 the next is due at 18, and 17 to 19 passes
                // to allow for rounding.
                EXPECT_LE(std::abs(box.left() - (previous.right() + 1)), 1)
                    << "not next to the character before it";
            }
            previous = box;
        }
        // Proves that the long row really scrolled; otherwise its checks would say nothing about a
        // shifted text.
        if (row.firstShown > 0) {
            EXPECT_LT(text->characterRect(0).left(), inView.left())
                << "the start is not scrolled out";
        }
    }
}

// A screen reader may edit the text too; the field then holds the result.
TEST_F(AccessibleFields, AreEditedThroughTheirInterface) {
    struct Row {
        std::string name;
        // A plain function pointer is enough, as the lambdas below capture nothing and get the
        // field as their argument.
        void (*edit)(QAccessibleInterface*);
        QString result;
    };
    // The end offset is not included: deleteText(1, 3) on "$FF" takes characters 1 and 2 and
    // leaves "$", and replaceText puts "10" in the same place. The value "12a" shows that the
    // interface takes text that is no number.
    const std::vector<Row> rows = {
        {"insert",
         [](QAccessibleInterface* f) {
             f->editableTextInterface()->insertText(0, QStringLiteral("-"));
         },
         QStringLiteral("-$FF")},
        {"delete", [](QAccessibleInterface* f) { f->editableTextInterface()->deleteText(1, 3); },
         QStringLiteral("$")},
        {"replace",
         [](QAccessibleInterface* f) {
             f->editableTextInterface()->replaceText(1, 3, QStringLiteral("10"));
         },
         QStringLiteral("$10")},
        {"set the value",
         [](QAccessibleInterface* f) { f->setText(QAccessible::Value, QStringLiteral("12a")); },
         QStringLiteral("12a")},
    };
    QAccessibleInterface* field = Field("Edit2");
    ASSERT_NE(field, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the same text, so no edit builds on the one before.
        Edit(field)->SetText("$FF");
        row.edit(field);
        EXPECT_EQ(QString::fromStdString(Edit(field)->Text()), row.result);
    }

    Edit(field)->SetText("$FF");
    // The first argument is the index of the selection, of which a field has one; the other two
    // are its start and its end, the end not included.
    field->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(Edit(field)->selectedText(), QStringLiteral("FF"));
    field->textInterface()->removeSelection(0);
    EXPECT_FALSE(Edit(field)->hasSelectedText());
}

// Every question a screen reader asks of the text, at every offset from -1
// to one past the end, is answered in characters, with the text between the
// offsets it names. How soon is the timing tier's (timing.text_questions).
TEST_F(AccessibleFields, AnswerEveryTextQuestionInCharacters) {
    struct Row {
        std::string name;
        QString text;
        int characters;
    };
    // The count is in code points: the right-to-left row has four letters, a space and three
    // digits, which makes 8.
    const std::vector<Row> rows = {
        {"empty", QString(), 0},
        {"hexadecimal", u"$FF"_s, 3},
        {"a leading space", u" 42"_s, 3},
        {"a sign", u"-5"_s, 2},
        {"digits", u"123"_s, 3},
        {"right to left", Shalom, 8},
        {"a character beyond 16 bits", Smiling, 3},
        {"digits beyond 16 bits", DoubleStruck, 5},
        {"a combining mark", Accented, 3},
    };
    const std::vector<std::pair<QAccessible::TextBoundaryType, std::string>> boundaries = {
        {QAccessible::CharBoundary, "character"},
        {QAccessible::WordBoundary, "word"},
        {QAccessible::SentenceBoundary, "sentence"},
        {QAccessible::LineBoundary, "line"},
    };
    using Question =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    // Pointers to the base class's virtual functions: calling through them still reaches the
    // field's own overrides, so one loop can put all three questions.
    const std::vector<std::pair<Question, std::string>> questions = {
        {&QAccessibleTextInterface::textAtOffset, "at"},
        {&QAccessibleTextInterface::textBeforeOffset, "before"},
        {&QAccessibleTextInterface::textAfterOffset, "after"},
    };
    for (const char* object : {"Edit1", "Edit2", "Edit3"}) {
        QAccessibleInterface* field = Field(object);
        ASSERT_NE(field, nullptr);
        QAccessibleTextInterface* text = field->textInterface();
        for (const Row& row : rows) {
            Edit(field)->SetText(row.text.toStdString());
            ASSERT_EQ(text->characterCount(), row.characters) << row.name;
            const QString whole = text->text(0, row.characters);
            EXPECT_EQ(whole, row.text) << row.name;
            // In UTF-32 an index is a character offset. Cutting the QString by the same offsets
            // would split the smile's surrogate pair.
            const std::u32string characters = whole.toStdU32String();
            for (const auto& [boundary, boundaryName] : boundaries) {
                for (const auto& [question, questionName] : questions) {
                    // For "$FF" this gives the six offsets -1 to 4, each asked with four
                    // boundaries and three questions, which makes 72 answers per field.
                    for (int offset = -1; offset <= row.characters + 1; ++offset) {
                        SCOPED_TRACE(std::string(object) + ", " + row.name + ", " + boundaryName +
                                     " " + questionName + " offset " + std::to_string(offset));
                        // Started at -2 because -1 is itself an expected answer past the end, and
                        // an untouched variable must not pass for it.
                        int start = -2;
                        int end = -2;
                        const QString answer = (text->*question)(offset, boundary, &start, &end);
                        // Only an offset beyond the end has no answer. The end itself, and -1,
                        // must still give a range within the text.
                        if (offset > row.characters) {
                            EXPECT_EQ(start, -1);
                            EXPECT_EQ(end, -1);
                            EXPECT_EQ(answer, QString());
                            continue;
                        }
                        // These three must stop the test before substr: a negative start would
                        // turn into a huge std::size_t, and substr throws when it starts beyond
                        // the string.
                        ASSERT_LE(0, start);
                        ASSERT_LE(start, end);
                        ASSERT_LE(end, row.characters);
                        // A question with nothing to tell, such as the word before the first, may
                        // give an empty range anywhere in the text; the answer must then be empty
                        // too.
                        EXPECT_EQ(answer, QString::fromStdU32String(characters.substr(
                                              static_cast<std::size_t>(start),
                                              static_cast<std::size_t>(end - start))));
                    }
                }
            }
        }
    }
}

// Where Qt itself answered rightly the answers stay as they were; where it
// hung (an offset at the end, at -1, or in signs at the start) the field
// answers too.
TEST_F(AccessibleFields, TellWordsCharactersAndSentences) {
    struct Row {
        std::string name;
        QString text;
        QAccessible::TextBoundaryType boundary;
        int offset;
        QString at;
        int start;
        int end;
    };
    // Offset -1 stands for the end of the text and -2 for the caret, as in Qt's own interface.
    // With the caret at 5 in "12 34", -2 finds "34" from 3 to 5. An offset on a combining mark
    // gives the letter together with its mark, so offset 1 in the accented row answers 0 to 2.
    const std::vector<Row> rows = {
        {"a sign at the start", u"$FF"_s, QAccessible::WordBoundary, 0, u"$"_s, 0, 1},
        {"the word after it", u"$FF"_s, QAccessible::WordBoundary, 1, u"FF"_s, 1, 3},
        {"the end of the text", u"$FF"_s, QAccessible::WordBoundary, 3, u"FF"_s, 1, 3},
        {"-1 for the end", u"123"_s, QAccessible::WordBoundary, -1, u"123"_s, 0, 3},
        {"a space at the start", u" 42"_s, QAccessible::WordBoundary, 0, u" "_s, 0, 1},
        {"a sentence", u"123"_s, QAccessible::SentenceBoundary, 3, u"123"_s, 0, 3},
        {"a character beyond 16 bits", Smiling, QAccessible::CharBoundary, 1, u"\U0001F600"_s, 1,
         2},
        {"a character after it", Smiling, QAccessible::CharBoundary, 2, u"b"_s, 2, 3},
        {"a letter with its mark", Accented, QAccessible::CharBoundary, 1, u"e\u0301"_s, 0, 2},
        {"a word right to left", Shalom, QAccessible::WordBoundary, 2,
         u"\u05E9\u05DC\u05D5\u05DD"_s, 0, 4},
        {"the caret's word", u"12 34"_s, QAccessible::WordBoundary, -2, u"34"_s, 3, 5},
    };
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        // The row asked at -2 depends on this caret. The size is in UTF-16 units, which is what
        // the widget's setCursorPosition takes.
        Edit(field)->setCursorPosition(static_cast<int>(row.text.size()));
        int start = -2;
        int end = -2;
        EXPECT_EQ(field->textInterface()->textAtOffset(row.offset, row.boundary, &start, &end),
                  row.at);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
    }
}

// The caret, the selection and the attribute run count characters too.
TEST_F(AccessibleFields, CountCaretAndSelectionInCharacters) {
    QAccessibleInterface* field = Field("Edit2");
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    Edit(field)->SetText(Smiling.toStdString());
    Edit(field)->setCursorPosition(3);  // after the smile, in UTF-16 units
    // Unit 3 is character 2, because the smile's two units count once.
    EXPECT_EQ(text->cursorPosition(), 2);
    Edit(field)->selectAll();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    text->attributes(1, &start, &end);
    EXPECT_EQ(end, 3);

    // Characters 1 to 2 are units 1 to 3 in the widget, so the selection must hold the whole
    // surrogate pair.
    text->setSelection(0, 1, 2);
    EXPECT_EQ(Edit(field)->selectedText(), u"\U0001F600"_s);
    text->setCursorPosition(2);
    EXPECT_EQ(Edit(field)->cursorPosition(), 3);
    // Character 2 is the "b", so the dash goes between the smile and the "b".
    field->editableTextInterface()->insertText(2, u"-"_s);
    EXPECT_EQ(QString::fromStdString(Edit(field)->Text()), u"a\U0001F600-b"_s);
    // Removes one character but two units; counted in units it would leave half of the pair
    // behind.
    field->editableTextInterface()->deleteText(1, 2);
    EXPECT_EQ(QString::fromStdString(Edit(field)->Text()), u"a-b"_s);
}

// A NUL, which the bus cannot carry, is told as its stand-in, one for one;
// the field keeps its text.
TEST_F(AccessibleFields, TellANulAsItsStandIn) {
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    // The std::string carries its length, so the text is not cut at the NUL on its way in or out.
    Edit(field)->SetText(WithNul.toStdString());
    const QString shown = u"12\u24003"_s;
    EXPECT_EQ(field->text(QAccessible::Value), shown);
    EXPECT_EQ(field->textInterface()->characterCount(), 4);
    EXPECT_EQ(field->textInterface()->text(0, 4), shown);
    int start = -1;
    int end = -1;
    EXPECT_EQ(field->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
              shown);
    EXPECT_EQ(QString::fromStdString(Edit(field)->Text()), WithNul);
}

// Text events name their place in characters and carry what the bus can.
TEST_F(AccessibleFields, TellTextEventsInCharacters) {
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Edit(field)->hasFocus());
    Edit(field)->SetText(Smiling.toStdString());
    Edit(field)->setCursorPosition(3);
    // Cleared after the preparations, so that events from SetText and the caret move are not
    // counted with those of the typing.
    textEvents.clear();
    QTest::keyClicks(Edit(field), u"7"_s);
    Edit(field)->insert(QString(QChar(u'\0')));

    std::vector<int> positions;
    std::vector<QString> inserted;
    std::vector<int> carets;
    for (const TextEvent& event : textEvents) {
        if (event.type == QAccessible::TextInserted) {
            inserted.push_back(event.text);
            positions.push_back(event.position);
        } else if (event.type == QAccessible::TextCaretMoved) {
            carets.push_back(event.caret);
        }
    }
    EXPECT_EQ(inserted, (std::vector<QString>{u"7"_s, u"\u2400"_s}));
    // The caret stands at unit 3, which is character 2: "7" goes in there and moves the caret to
    // 3, then the NUL goes in at 3 and moves it to 4. Counted in units, each number would be one
    // higher.
    EXPECT_EQ(positions, (std::vector<int>{2, 3}));
    EXPECT_EQ(carets, (std::vector<int>{3, 4}));
}

// A character's box is where the field draws it, whatever the caret: right
// to left, beyond 16 bits and with combining marks too. The hit test finds
// each character in its box.
TEST_F(AccessibleFields, PlaceCharactersAlikeWhereverTheCaretIs) {
    struct Row {
        std::string name;
        QString text;
        // Character offsets, leftmost first. In the right-to-left row the digits 5, 6 and 7 stand
        // at the left in their own order, then the space, then the letters from last to first. The
        // accented row leaves out 1, which shares the box of 0.
        std::vector<int> leftToRight;  // the characters' order on the screen
    };
    const std::vector<Row> rows = {
        {"hexadecimal", u"$FF"_s, {0, 1, 2}},
        {"right to left", Shalom, {5, 6, 7, 4, 3, 2, 1, 0}},
        {"a character beyond 16 bits", Smiling, {0, 1, 2}},
        {"digits beyond 16 bits", DoubleStruck, {0, 1, 2, 3, 4}},
        {"a combining mark", Accented, {0, 2}},
    };
    QAccessibleInterface* field = Field("Edit3");
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        const int characters = text->characterCount();
        // The boxes with the caret at the start, kept to be compared with those after the caret
        // has gone to the end.
        std::vector<QRect> atStart;
        Edit(field)->setCursorPosition(0);
        // The field scrolls as it paints, so the boxes are read only after a repaint, here and at
        // the other caret place.
        Edit(field)->repaint();
        for (int offset = 0; offset < characters; ++offset) {
            atStart.push_back(text->characterRect(offset));
        }
        Edit(field)->setCursorPosition(static_cast<int>(row.text.size()));
        Edit(field)->repaint();
        for (int offset = 0; offset < characters; ++offset) {
            SCOPED_TRACE("character " + std::to_string(offset));
            const QRect box = text->characterRect(offset);
            EXPECT_EQ(box, atStart[static_cast<std::size_t>(offset)]) << "moved with the caret";
            ASSERT_FALSE(box.isEmpty()) << box.x() << " " << box.width() << " start "
                                        << atStart[static_cast<std::size_t>(offset)].x() << " "
                                        << atStart[static_cast<std::size_t>(offset)].width();
            EXPECT_TRUE(field->rect().contains(box));
        }
        for (std::size_t i = 0; i < row.leftToRight.size(); ++i) {
            const int offset = row.leftToRight[i];
            SCOPED_TRACE("character " + std::to_string(offset));
            const QRect box = text->characterRect(offset);
            EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
            if (i > 0) {
                const QRect left = text->characterRect(row.leftToRight[i - 1]);
                // Neighbours normally have left() one past right(), so this also lets two boxes
                // share a single column.
                EXPECT_LE(left.right(), box.left()) << "not right of the one before it";
            }
        }
    }
    // Relies on the accented text being the last row, as the field still holds it after the loop.
    EXPECT_EQ(text->characterRect(1), text->characterRect(0)) << "the mark is drawn with its e";
}

}  // namespace
