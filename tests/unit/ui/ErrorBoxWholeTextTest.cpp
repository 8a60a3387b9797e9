// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The error box shows the whole of its text, whatever its length and however
// it breaks: two addends that differ only in their last character give two
// boxes that look different, once any scroll bar in the box is at its end.

#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "BoxRecorder.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"

namespace {

// The box as the user sees it, once it has been scrolled to its end, and
// where it stood.
struct Look {
    QImage picture;
    QRect geometry;
    QRect screen;
};

Look LookAtTheEnd(QMessageBox& box) {
    for (QScrollBar* bar : box.findChildren<QScrollBar*>()) {
        if (bar->isVisible()) {
            bar->setValue(bar->maximum());
        }
    }
    return {box.grab().toImage(), box.geometry(), box.screen()->availableGeometry()};
}

// The box that the addend gives.
std::optional<Look> BoxFor(const std::string& addend) {
    TForm1 form;
    form.show();
    std::optional<Look> look;
    BoxRecorder boxes([&look](QMessageBox& box) { look = LookAtTheEnd(box); });
    form.Edit1->SetText(addend);
    form.Edit2->SetText("1");
    form.Button1->click();
    return look;
}

struct Row {
    std::string name;
    std::string text;  // the addend, less the last character
};

TEST(ErrorBoxText, TheLastCharacterShowsAtEveryLength) {
    const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
    const auto words = [](std::size_t count) {
        std::string text;
        while (text.size() < count) {
            text += "ab12 ";
        }
        text.resize(count);
        return text;
    };
    const std::vector<Row> rows = {
        {"a short addend", "12"},
        {"95 letters", letters(95)},
        {"96 letters", letters(96)},
        {"160 letters", letters(160)},
        {"500 letters", letters(500)},
        {"1,299 letters", letters(1299)},
        {"1,300 letters", letters(1300)},
        {"5,000 letters", letters(5000)},
        {"words, then 200 letters", words(300) + letters(200)},
        {"200 letters, then words", letters(200) + words(300)},
        {"1,000 characters in words", words(1000)},
        {"5,000 characters in words", words(5000)},
        {"40 Cyrillic letters",
         [] {
             std::string text;
             for (int i = 0; i < 40; ++i) {
                 text += "ж";
             }
             return text;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<Look> x = BoxFor(row.text + "x");
        const std::optional<Look> y = BoxFor(row.text + "y");
        ASSERT_TRUE(x.has_value() && y.has_value()) << "a box for each";
        EXPECT_NE(x->picture, y->picture) << "the two boxes look the same";
        EXPECT_TRUE(x->screen.contains(x->geometry))
            << "a box of " << x->geometry.width() << "x" << x->geometry.height() << " at "
            << x->geometry.x() << "," << x->geometry.y();
    }
}

}  // namespace
