// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "TEdit.h"
#include "Unit1.h"

namespace {

// A text event as an assistive technology receives it.
struct TextEvent {
    QAccessible::Event type;
    QString text;         // inserted or removed, if any
    int caret = -1;       // after a caret move
    int runEnd = -1;      // where the attribute run from offset 0 ends then
    int characters = -1;  // the field's length then
};

std::vector<TextEvent> textEvents;

void RecordTextEvent(QAccessibleEvent* event) {
    TextEvent seen{event->type(), {}};
    switch (event->type()) {
        case QAccessible::TextInserted:
            seen.text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            break;
        case QAccessible::TextRemoved:
            seen.text = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
            break;
        case QAccessible::TextCaretMoved:
            seen.caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        default:
            return;
    }
    if (QAccessibleInterface* field = event->accessibleInterface();
        field != nullptr && field->textInterface() != nullptr) {
        int start = -1;
        field->textInterface()->attributes(0, &start, &seen.runEnd);
        seen.characters = field->textInterface()->characterCount();
    }
    textEvents.push_back(seen);
}

// Form1's fields as a screen reader finds them: by role and name among the
// window's children, with accessibility switched on as it would switch it on.
class AccessibleFields : public ::testing::Test {
protected:
    void SetUp() override {
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(accessibility, nullptr);
        textEvents.clear();
        QAccessible::installUpdateHandler(RecordTextEvent);
        accessibility->setActive(true);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void TearDown() override {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    QAccessibleInterface* Field(const QString& name) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->role() == QAccessible::EditableText &&
                child->text(QAccessible::Name) == name) {
                return child;
            }
        }
        ADD_FAILURE() << "no field " << name.toStdString();
        return nullptr;
    }

    TEdit* Edit(QAccessibleInterface* field) { return static_cast<TEdit*>(field->object()); }

    TForm1 form;
};

// What a screen reader builds the spoken line from: one run of attributes
// that covers the whole text, asked at any offset up to its end.
TEST_F(AccessibleFields, TellTheirWholeTextAsOneRunOfAttributes) {
    struct Row {
        std::string name;
        QString text;
        int length;
    };
    const std::vector<Row> rows = {
        {"empty", QString(), 0},
        {"one character", QStringLiteral("1"), 1},
        {"hexadecimal", QStringLiteral("$FF"), 3},
        {"the lowest sum", QStringLiteral("-2147483648"), 11},
        {"Cyrillic", QStringLiteral("Сумма"), 5},
    };
    QAccessibleInterface* field = Field(QStringLiteral("Сумма"));
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        ASSERT_EQ(text->characterCount(), row.length);
        EXPECT_EQ(text->text(0, row.length), row.text);
        for (int offset = 0; offset <= row.length; ++offset) {
            SCOPED_TRACE("at offset " + std::to_string(offset));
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
    Edit(Field(QStringLiteral("Слагаемое 2")))->SetText("$FF");
    QTest::keyClick(&form, Qt::Key_Tab);
    QAccessibleInterface* field = Field(QStringLiteral("Слагаемое 2"));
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
    EXPECT_EQ(text->cursorPosition(), 3);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("$FF"));
    EXPECT_NE(field->editableTextInterface(), nullptr);
}

// Typing sends the text and caret events that a screen reader echoes, and the
// field it names already tells the run over its new text.
TEST_F(AccessibleFields, FollowTypingWithTextAndCaretEvents) {
    QAccessibleInterface* field = Field(QStringLiteral("Слагаемое 1"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Edit(field)->hasFocus());
    QTest::keyClicks(Edit(field), QStringLiteral("$F"));
    QTest::keyClick(Edit(field), Qt::Key_Backspace);

    std::vector<QString> inserted;
    std::vector<QString> removed;
    std::vector<int> carets;
    for (const TextEvent& event : textEvents) {
        SCOPED_TRACE("event " + std::to_string(event.type));
        EXPECT_EQ(event.runEnd, event.characters);
        if (event.type == QAccessible::TextInserted) {
            inserted.push_back(event.text);
        } else if (event.type == QAccessible::TextRemoved) {
            removed.push_back(event.text);
        } else {
            carets.push_back(event.caret);
        }
    }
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
    const std::vector<Row> rows = {
        {"caret at the start", QStringLiteral("$FF"), 0, 0},
        {"caret at the end", QStringLiteral("$FF"), 3, 0},
        {"caret amid Cyrillic", QStringLiteral("Сумма"), 2, 0},
        {"a long text scrolled to its end", QString(40, QLatin1Char('9')), 40, 30},
    };
    QAccessibleInterface* field = Field(QStringLiteral("Слагаемое 1"));
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText(row.text.toStdString());
        Edit(field)->setCursorPosition(row.caret);
        Edit(field)->repaint();  // the field scrolls its text as it paints
        const QRect inView = field->rect();
        const int length = static_cast<int>(row.text.size());
        EXPECT_TRUE(text->characterRect(-1).isEmpty());
        EXPECT_TRUE(text->characterRect(length).isEmpty());
        QRect previous;
        for (int offset = row.firstShown; offset < length; ++offset) {
            SCOPED_TRACE("character " + std::to_string(offset));
            const QRect box = text->characterRect(offset);
            ASSERT_FALSE(box.isEmpty());
            EXPECT_TRUE(inView.contains(box)) << "the field's rectangle does not hold it";
            const QPoint leftQuarter(box.left() + box.width() / 4, box.center().y());
            EXPECT_EQ(text->offsetAtPoint(leftQuarter), offset);
            if (!previous.isNull()) {
                EXPECT_LE(std::abs(box.left() - (previous.right() + 1)), 1)
                    << "not next to the character before it";
            }
            previous = box;
        }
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
        void (*edit)(QAccessibleInterface*);
        QString result;
    };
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
    QAccessibleInterface* field = Field(QStringLiteral("Слагаемое 2"));
    ASSERT_NE(field, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(field)->SetText("$FF");
        row.edit(field);
        EXPECT_EQ(QString::fromStdString(Edit(field)->Text()), row.result);
    }

    Edit(field)->SetText("$FF");
    field->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(Edit(field)->selectedText(), QStringLiteral("FF"));
    field->textInterface()->removeSelection(0);
    EXPECT_FALSE(Edit(field)->hasSelectedText());
}

}  // namespace
