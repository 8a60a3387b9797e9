// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Texts far longer than an addend needs, pasted into the first field: the
// error box comes within a second, stays on the screen and shows the whole
// text, however long.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>

#include "BoxRecorder.h"
#include "ReferenceMessage.h"
#include "ScrolledText.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"

namespace {

#ifdef SUMMATOR_SANITIZED_BUILD
constexpr qint64 kBoxWithinMs = 5000;
#else
constexpr qint64 kBoxWithinMs = 1000;
#endif

struct LongText {
    std::string name;
    QString text;
};

void PrintTo(const LongText& row, std::ostream* out) {
    *out << row.name;
}

QString Repeated(const QString& piece, qsizetype length) {
    QString text = piece.repeated(length / piece.size() + 1);
    text.truncate(length);
    return text;
}

// The text that the box shows its user: in its own label or, for a text too
// long for that, in the scrolled view that takes the label's place.
QString ShownText(const QMessageBox& box) {
    if (const auto* view = box.findChild<workarounds::ScrolledText*>();
        view != nullptr && view->isVisible()) {
        return view->Text();
    }
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

// What the box was like while it was open.
struct OpenBox {
    qint64 shownAfterMs = 0;
    QString text;
    QString shownText;
    QRect geometry;
    QRect screen;
};

class LongAddend : public ::testing::TestWithParam<LongText> {};

TEST_P(LongAddend, GivesABoxOnTheScreenWithTheWholeTextWithinASecond) {
    const LongText& row = GetParam();
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QGuiApplication::clipboard()->setText(row.text);
    form.Edit1->setFocus();
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form.Edit1->Text(), row.text.toStdString()) << "the field takes the whole text";
    // The field paints its new text before the user can click.
    QApplication::processEvents();

    QElapsedTimer clock;
    std::optional<OpenBox> open;
    BoxRecorder boxes([&](QMessageBox& box) {
        box.grab();  // painted, as the screen would show it
        open = OpenBox{clock.elapsed(), box.text(), ShownText(box), box.geometry(),
                       box.screen()->availableGeometry()};
    });
    clock.start();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(boxes.Seen().size(), 1U);
    ASSERT_TRUE(open);
    EXPECT_LT(open->shownAfterMs, kBoxWithinMs);
    const QString message = QString::fromStdString(ReferenceShownMessage(row.text.toStdString()));
    EXPECT_TRUE(open->text == message) << "the message quotes the text whole";
    EXPECT_TRUE(open->shownText == message) << "the box shows all of the message";
    EXPECT_TRUE(open->screen.contains(open->geometry))
        << "a box of " << open->geometry.width() << "x" << open->geometry.height() << " at "
        << open->geometry.x() << "," << open->geometry.y() << " on a screen of "
        << open->screen.width() << "x" << open->screen.height();
    EXPECT_EQ(form.Edit1->Text(), row.text.toStdString());
    EXPECT_EQ(form.Edit3->Text(), "");
}

// The longest text a field takes.
constexpr qsizetype kBound = TEdit::LongestPastedText;

INSTANTIATE_TEST_SUITE_P(
    Texts, LongAddend,
    ::testing::Values(
        // Short enough for the box's own label.
        LongText{"a_line_of_letters", Repeated(QStringLiteral("a"), 40)},
        LongText{"a_few_lines_in_words", Repeated(QStringLiteral("12 ab "), 300)},
        // Measured, and too tall for the label.
        LongText{"five_thousand_letters", Repeated(QStringLiteral("a"), 5000)},
        LongText{"five_thousand_in_words", Repeated(QStringLiteral("12 ab "), 5000)},
        // Too long to measure.
        LongText{"the_bound_in_letters", Repeated(QStringLiteral("a"), kBound)},
        LongText{"the_bound_in_digits", Repeated(QStringLiteral("1234567890"), kBound)},
        LongText{"the_bound_in_words", Repeated(QStringLiteral("12 ab "), kBound)},
        LongText{"the_bound_in_cyrillic", Repeated(QStringLiteral("Сумма"), kBound)}),
    [](const ::testing::TestParamInfo<LongText>& row) { return row.param.name; });

}  // namespace
