// A million pasted characters in an addend: the error box comes quickly,
// stays on the screen and quotes the whole text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "BoxRecorder.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"

namespace {

constexpr qsizetype kMillion = 1'000'000;

// `name` becomes the last part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct HugeText {
    std::string name;
    QString text;
};

// One copy more than the whole quotient, then cut to length: "12 ab " has 6 characters, so 166667
// copies give 1000002, cut to 1000000. `piece` must not be empty, since its size is the divisor.
QString Repeated(const QString& piece, qsizetype length) {
    QString text = piece.repeated(length / piece.size() + 1);
    text.truncate(length);
    return text;
}

// What the box showed, measured while it was open.
struct OpenBox {
    // From just before the click until the inspector runs in the box's own loop, so laying out the
    // text counts too.
    qint64 openedAfterMs = 0;
    QString text;
    QRect frame;
    QRect screen;
};

class HugeInput : public ::testing::TestWithParam<HugeText> {};

TEST_P(HugeInput, PastedIntoAnAddendGivesTheWholeTextInABoxOnTheScreenWithinASecond) {
    const HugeText& row = GetParam();
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QGuiApplication::clipboard()->setText(row.text);
    form.Edit1->setFocus();
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    // A paste cut short ends the test here, before a shorter text could pass for a fast box.
    ASSERT_EQ(form.Edit1->text().size(), row.text.size()) << "the field took the whole text";

    QElapsedTimer clock;
    std::optional<OpenBox> open;
    // The values are copied while the box is open; the recorder then answers it, which lets the
    // click below return.
    BoxRecorder boxes([&](QMessageBox& box) {
        open = OpenBox{clock.elapsed(), box.text(), box.frameGeometry(),
                       box.screen()->availableGeometry()};
    });
    // Started after the paste, so that only the click and the opening of the box are timed.
    clock.start();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(boxes.Seen().size(), 1U);
    // Set by the inspector alone, so it is checked before the lines below read through it.
    ASSERT_TRUE(open);
    EXPECT_LT(open->openedAfterMs, 1000);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts of a million characters
    // on a failure.
    EXPECT_TRUE(open->text ==
                QLatin1Char('\'') + row.text + QStringLiteral("' is not a valid integer value."))
        << "the message quotes the text whole";
    EXPECT_TRUE(open->screen.contains(open->frame))
        << "box " << open->frame.width() << "x" << open->frame.height() << "+" << open->frame.x()
        << "+" << open->frame.y() << " on a screen of " << open->screen.width() << "x"
        << open->screen.height();
    EXPECT_EQ(form.Edit3->text(), QString()) << "the sum stays empty";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HugeInput,
    ::testing::Values(HugeText{"letters_without_a_space", Repeated(QStringLiteral("a"), kMillion)},
                      HugeText{"digits", Repeated(QStringLiteral("1234567890"), kMillion)},
                      HugeText{"words", Repeated(QStringLiteral("12 ab "), kMillion)},
                      HugeText{"cyrillic", Repeated(QStringLiteral("Сумма"), kMillion)}),
    [](const ::testing::TestParamInfo<HugeText>& info) { return info.param.name; });

}  // namespace
