// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TEdit.h"

namespace {

// Resident memory of the process, in bytes.
long long Resident() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

// The fault that the bound answers: a bare line edit takes a mebibyte pasted
// with far more than 16 bytes a character (an undo step for each, and the
// layout), and ten times that takes ten times as much. Once this fails, the
// toolkit's field holds a paste lean enough that the bound may go.
TEST(ToolkitFault, ALineEditTakesAPasteWithMoreThan16BytesACharacter) {
    QLineEdit bare;
    bare.setMaxLength(std::numeric_limits<int>::max());
    bare.show();
    const QString text(1 << 20, QLatin1Char('7'));
    const long long before = Resident();
    bare.insert(text);
    EXPECT_GT(Resident() - before, 16 * text.size());
}

struct PasteRow {
    std::string name;
    QString before;  // the field's text, all of it selected where `selected`
    bool selected;
    qsizetype pasted;
    bool taken;
};

// A paste that keeps the text within the bound is taken whole; one beyond it
// is refused whole, the text as it was, and a tooltip says so.
TEST(TEditPaste, TakesWhatFitsAndRefusesTheRestWhole) {
    const qsizetype bound = TEdit::LongestPastedText;
    const std::vector<PasteRow> rows = {
        {"a short paste", QStringLiteral("12"), false, 3, true},
        {"up to the bound", QString(), false, bound, true},
        {"one beyond the bound", QString(), false, bound + 1, false},
        {"what the field holds counts", QStringLiteral("12"), false, bound - 1, false},
        {"a selection it replaces does not", QStringLiteral("12"), true, bound, true},
        {"ten million", QStringLiteral("12"), false, 10'485'760, false},
    };
    for (const PasteRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEdit edit;
        edit.show();
        edit.setFocus();
        edit.insert(row.before);
        if (row.selected) {
            edit.selectAll();
        }
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(QString(row.pasted, QLatin1Char('7')));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        const qsizetype kept = row.selected ? 0 : row.before.size();
        EXPECT_EQ(edit.QLineEdit::text().size(), row.taken ? kept + row.pasted : kept);
        EXPECT_EQ(QToolTip::isVisible(), !row.taken);
        if (!row.taken) {
            EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Вставка не принята")))
                << QToolTip::text().toStdString();
        }
    }
    QToolTip::hideText();
}

// The refusal's notice shows below the field, over the controls there: a
// click on one of them reaches it, and does not merely dismiss the notice.
TEST(TEditPaste, ItsRefusalLetsAClickThroughToTheControlsBelow) {
    TEdit edit;
    edit.show();
    edit.setFocus();
    QGuiApplication::clipboard()->setText(QString(TEdit::LongestPastedText + 1, QLatin1Char('7')));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    const QWindow* notice = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() == Qt::ToolTip && top->isVisible()) {
            notice = top->windowHandle();
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->flags().testFlag(Qt::WindowTransparentForInput));
    QToolTip::hideText();
}

// A paste taken is an undo step of its own, as the toolkit's paste makes it:
// undoing it leaves what was typed before.
TEST(TEditPaste, IsAnUndoStepOfItsOwn) {
    struct UndoRow {
        std::string name;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
    };
    const std::vector<UndoRow> rows = {
        {"Ctrl+V", Qt::ControlModifier, Qt::Key_V},
        {"Shift+Insert", Qt::ShiftModifier, Qt::Key_Insert},
    };
    for (const UndoRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEdit edit;
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
        QTest::keyClick(&edit, row.key, row.modifiers);
        EXPECT_EQ(edit.Text(), "1234");
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.Text(), "12") << row.name << ": undoing the paste";
    }
}

// The context menu's paste is bounded too.
TEST(TEditPaste, TheContextMenusPasteIsTheBoundedOne) {
    TEdit edit;
    edit.show();
    QGuiApplication::clipboard()->setText(QString(TEdit::LongestPastedText + 1, QLatin1Char('7')));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), edit.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(&edit, &event);
    QMenu* shown = edit.findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : shown->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste"))) {
            paste = action;
        }
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(edit.QLineEdit::text().size(), 0);
    EXPECT_TRUE(QToolTip::isVisible());
    shown->close();
    QToolTip::hideText();
}

}  // namespace

namespace {

QString Digits(qsizetype count) {
    return QString(count, QLatin1Char('7'));
}

// A letter with `marks` combining acute accents on it: the costliest text to
// lay out, each mark shaped with all the marks before it.
QString Accented(qsizetype marks) {
    return QStringLiteral("a") + QString(marks, QChar(0x0301));
}

QString Emoji(qsizetype count) {
    QString emoji;
    for (qsizetype i = 0; i < count; ++i) {
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    }
    return emoji;
}

enum class Way { Paste, Key, InputMethod, Write };

struct WayInRow {
    std::string name;
    QString before;
    Way way;
    QString added;
    bool taken;
};

void Enter(TEdit& edit, Way way, const QString& added) {
    switch (way) {
        case Way::Paste:
            QGuiApplication::clipboard()->setText(added);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            return;
        case Way::Key: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, added);
            QCoreApplication::sendEvent(&edit, &press);
            return;
        }
        case Way::InputMethod: {
            QInputMethodEvent committed;
            committed.setCommitString(added);
            QCoreApplication::sendEvent(&edit, &committed);
            return;
        }
        case Way::Write:
            static_cast<workarounds::WritableField&>(edit).WriteText(edit.QLineEdit::text() +
                                                                     added);
            return;
    }
}

// Every way text comes in has the one bound, counted in what the text costs
// to lay out: a combining mark as 64 Latin or Cyrillic characters, a
// character beyond the alphabets up to Armenian as 10. Where the addition goes beyond it, the text
// stays as it was.
TEST(TEditBound, EveryWayInHasTheOneBound) {
    constexpr qsizetype bound = TEdit::LongestPastedText;
    // The most marks within the bound on their letter, which leaves room
    // for less than one mark more.
    constexpr qsizetype marks = (bound - 1) / 64;
    const std::vector<WayInRow> rows = {
        {"a paste of digits up to the bound", QString(), Way::Paste, Digits(bound), true},
        {"a paste of marks up to the bound", QString(), Way::Paste, Accented(marks), true},
        {"a paste of one mark more", QString(), Way::Paste, Accented(marks + 1), false},
        {"a paste of emoji beyond the bound", QString(), Way::Paste, Emoji(bound / 10 + 1), false},
        {"a paste of emoji up to the bound", QString(), Way::Paste, Emoji(bound / 10), true},
        {"a paste of Cyrillic up to the bound", QString(), Way::Paste,
         QString(bound, QChar(0x0421)), true},
        {"a key below the bound", Digits(bound - 1), Way::Key, QStringLiteral("1"), true},
        {"a key at the bound", Digits(bound), Way::Key, QStringLiteral("1"), false},
        {"a digit typed on the marks", Accented(marks), Way::Key, QStringLiteral("1"), true},
        {"a mark typed on the marks", Accented(marks), Way::Key, QString(QChar(0x0301)), false},
        {"an input method below the bound", Digits(bound - 1), Way::InputMethod,
         QStringLiteral("x"), true},
        {"an input method at the bound", Digits(bound), Way::InputMethod, QStringLiteral("x"),
         false},
        {"a write up to the bound", QString(), Way::Write, Digits(bound), true},
        {"a write beyond the bound", QString(), Way::Write, Digits(bound + 1), false},
        {"a write of marks beyond the bound", QString(), Way::Write, Accented(marks + 1), false},
    };
    for (const WayInRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEdit edit;
        edit.show();
        edit.setFocus();
        static_cast<workarounds::WritableField&>(edit).WriteText(row.before);
        ASSERT_EQ(edit.QLineEdit::text().size(), row.before.size());
        edit.end(false);
        Enter(edit, row.way, row.added);
        const QString expected = row.taken ? row.before + row.added : row.before;
        EXPECT_EQ(edit.QLineEdit::text().size(), expected.size());
        EXPECT_TRUE(edit.QLineEdit::text() == expected);
        QToolTip::hideText();
    }
}

}  // namespace
