// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A focused field draws nothing while nobody types once its text is huge:
// its caret stands still. With any text a number could need, the caret
// blinks as it always has.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TEdit.h"

using workarounds::CaretBlink;

namespace {

// Longer than two blinks of the toolkit's caret (half of its flash time,
// 1,000 ms by default, each).
constexpr int kWatchMs = 1600;

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A window with a field and a button to take the focus away.
struct Window {
    QWidget window;
    TEdit* field = new TEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("elsewhere"), &window);

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // How often the field is drawn over a while in which nothing happens.
    int IdlePaints() {
        // The paint that a change asked for comes first.
        QTest::qWait(50);
        PaintCounter counter;
        field->installEventFilter(&counter);
        QTest::qWait(kWatchMs);
        field->removeEventFilter(&counter);
        return counter.paints;
    }
};

struct Row {
    std::string name;
    qsizetype spaces;
    bool blinks;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class IdleFocusedField : public ::testing::TestWithParam<Row> {};

TEST_P(IdleFocusedField, DrawsOnlyForABlinkingCaret) {
    const Row& row = GetParam();
    Window window;
    window.field->setFocus(Qt::TabFocusReason);
    window.field->SetText(std::string(static_cast<std::size_t>(row.spaces), ' ') + "5");
    window.field->end(false);
    const int paints = window.IdlePaints();
    if (row.blinks) {
        EXPECT_GE(paints, 1) << row.name;
    } else {
        EXPECT_EQ(paints, 0) << row.name;
    }
    EXPECT_EQ(window.field->Text().size(), static_cast<std::size_t>(row.spaces) + 1)
        << row.name << ": the text is whole";
}

INSTANTIATE_TEST_SUITE_P(Lengths, IdleFocusedField,
                         ::testing::Values(Row{"a number", 3, true},
                                           Row{"ten thousand characters", 9'999, true},
                                           Row{"one more than ten thousand", 10'000, false},
                                           Row{"the longest text a field takes", 99'999, false}),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             std::string name;
                             for (const char c : param.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

TEST(CaretBlink, StaysStillWhenTheFocusComesBackToAHugeText) {
    Window window;
    window.field->setFocus(Qt::TabFocusReason);
    window.field->SetText(std::string(99'999, ' ') + "5");
    window.button->setFocus(Qt::TabFocusReason);
    window.field->setFocus(Qt::BacktabFocusReason);
    ASSERT_TRUE(window.field->hasFocus());
    EXPECT_EQ(window.IdlePaints(), 0);
}

TEST(CaretBlink, BlinksAgainOnceTheHugeTextIsGone) {
    Window window;
    window.field->setFocus(Qt::TabFocusReason);
    window.field->SetText(std::string(99'999, ' ') + "5");
    ASSERT_EQ(window.IdlePaints(), 0);
    window.field->SetText("12");
    EXPECT_GE(window.IdlePaints(), 1);
}

TEST(CaretBlink, BlinksAgainInAFieldEmptiedWhileAway) {
    Window window;
    window.field->setFocus(Qt::TabFocusReason);
    window.field->SetText(std::string(99'999, ' ') + "5");
    window.button->setFocus(Qt::TabFocusReason);
    window.field->SetText("");
    window.field->setFocus(Qt::TabFocusReason);
    EXPECT_GE(window.IdlePaints(), 1);
}

}  // namespace

namespace {

// Whether the field shows its caret now: a dark stroke where the caret
// stands, in a text that ends with spaces, so that no glyph is there.
bool CaretShows(TEdit& field) {
    const QImage image = field.grab().toImage();
    const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Within the frame, which is dark too.
    const QRect inside = field.contentsRect().adjusted(1, 1, -1, -1);
    const QPoint middle = caret.center();
    for (int x = middle.x() - 1; x <= middle.x() + 1; ++x) {
        for (int y = middle.y() - 2; y <= middle.y() + 2; ++y) {
            if (inside.contains(x, y) && qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

struct PhaseRow {
    std::string_view name;
    bool shownWhenTheTextGrows;
};

// The text grows past the limit without a key, as an assistive technology
// sets it, in whichever phase of its blink the caret is then.
TEST(CaretBlink, ShowsTheStillCaretWhateverPhaseTheBlinkWasIn) {
    const std::vector<PhaseRow> rows = {
        {"shown", true},
        {"hidden", false},
    };
    for (const PhaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        Window window;
        window.field->setFocus(Qt::TabFocusReason);
        window.field->SetText("5   ");
        ASSERT_TRUE(window.field->hasFocus());
        // Nothing runs between this look and the change below, so the
        // caret is in that phase when the text grows.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return CaretShows(*window.field) == row.shownWhenTheTextGrows; }, 3000));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.field);
        ASSERT_NE(accessible, nullptr);
        accessible->setText(QAccessible::Value, QStringLiteral("5") + QString(10'000, u' '));
        ASSERT_EQ(window.field->Text().size(), 10'001u);
        // Longer than a whole blink, on and off.
        QTest::qWait(kWatchMs);
        EXPECT_TRUE(CaretShows(*window.field));
    }
}

}  // namespace
