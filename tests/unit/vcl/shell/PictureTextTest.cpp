// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <string_view>

#include "IconSources.h"
#include "PictureText.h"

namespace shell {
namespace {

// The toolkit's own reader of the same text: the reference for a text it
// reads, in the same format.
QImage AsTheToolkitReadsIt(std::string_view text) {
    QImage picture;
    // Naming the format keeps the toolkit from guessing it. A text it cannot read leaves the
    // picture null, and the conversion below keeps it null.
    picture.loadFromData(QByteArray(text.data(), static_cast<qsizetype>(text.size())), "XPM");
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// A named text for either table: one the reader must accept, or, in the last test, one it must
// refuse.
struct Readable {
    const char* name;
    std::string_view text;
};

// The strings of a picture in the file that holds them.
std::string InFile(std::string_view strings) {
    // The toolkit knows the format by the leading XPM comment, so the bare strings of a row would
    // not do for the reference.
    return "/* XPM */\nstatic const char* picture[] = {\n" + std::string(strings) + "\n};\n";
}

// The header gives width, height, number of colours and bytes per pixel. "3 2 2 1" is thus 3 by 2
// pixels with two one-byte keys, and its row " . " reads as red, transparent, red. With two bytes
// a pixel, "abaa" is two pixels, blue and then green.
TEST(PictureText, ReadsWhatTheToolkitReads) {
    for (const Readable& row : {
             Readable{"one pixel", "\"1 1 1 1\",\n\"x c #123456\",\n\"x\""},
             Readable{"a transparent colour and a space as a key",
                      "\"3 2 2 1\", \"  c #FF0000\", \". c None\", \" . \", \"...\""},
             Readable{"two bytes a pixel",
                      "\"2 1 2 2\", \"aa c #00FF00\", \"ab c #0000ff\", \"abaa\""},
             Readable{"spaces after the header's numbers", "\"1 1 1 1 \", \"x c #FFFFFF\", \"x\""},
         }) {
        SCOPED_TRACE(row.name);
        const std::string text = InFile(row.text);
        const QImage expected = AsTheToolkitReadsIt(text);
        // Guards the reference itself: without a picture from the toolkit, the comparison would
        // prove nothing about the row.
        ASSERT_FALSE(expected.isNull());
        const QImage picture = ReadPictureText(text);
        EXPECT_EQ(PixelDifference(picture, expected), "");
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    }
}

// Each of the program's own pictures, as the toolkit reads its file.
TEST(PictureText, ReadsEveryPictureOfTheIconAsTheToolkitDoes) {
    for (const std::string_view file :
         {"MAINICON.xpm", "MAINICON16.xpm", "MAINICON22.xpm", "MAINICON24.xpm"}) {
        SCOPED_TRACE(file);
        // Held in a variable because the view passed to the reader below points into these bytes
        // and does not own them.
        const QByteArray text = IconSourceText(file);
        ASSERT_FALSE(text.isEmpty());
        const QImage expected = IconSource(file);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(PixelDifference(
                      ReadPictureText({text.constData(), static_cast<std::size_t>(text.size())}),
                      expected),
                  "");
    }
}

// The reader takes less than the format allows: the toolkit knows the colours "black" and "#000",
// yet both are refused here, as are a width of 257 and three bytes a pixel. The strings must also
// match the header exactly: "1 2 1 1" calls for one colour and two rows, so a single row gives the
// null image, and so does a row too many.
TEST(PictureText, GivesTheNullImageForAnyOtherText) {
    for (const Readable& row : {
             Readable{"empty", ""},
             Readable{"no strings", "static const char* a[] = {};"},
             Readable{"a quote left open", "\"1 1 1 1\", \"x c #000000\", \"x"},
             Readable{"a header of three numbers", "\"1 1 1\" \"x c #000000\" \"x\""},
             Readable{"a header of five numbers", "\"1 1 1 1 0\" \"x c #000000\" \"x\""},
             Readable{"a width of 0", "\"0 1 1 1\" \"x c #000000\" \"\""},
             Readable{"a width above 256", "\"257 1 1 1\" \"x c #000000\" \"x\""},
             Readable{"a negative height", "\"1 -1 1 1\" \"x c #000000\" \"x\""},
             Readable{"a number with letters", "\"1x 1 1 1\" \"x c #000000\" \"x\""},
             Readable{"three bytes a pixel", "\"1 1 1 3\" \"xxx c #000000\" \"xxx\""},
             Readable{"a row missing", "\"1 2 1 1\" \"x c #000000\" \"x\""},
             Readable{"a row too many", "\"1 1 1 1\" \"x c #000000\" \"x\" \"x\""},
             Readable{"a row too short", "\"2 1 1 1\" \"x c #000000\" \"x\""},
             Readable{"a row too long", "\"1 1 1 1\" \"x c #000000\" \"xx\""},
             Readable{"a pixel of no colour given", "\"1 1 1 1\" \"x c #000000\" \"y\""},
             Readable{"a colour by name", "\"1 1 1 1\" \"x c black\" \"x\""},
             Readable{"a colour of three digits", "\"1 1 1 1\" \"x c #000\" \"x\""},
             Readable{"a colour that is no number", "\"1 1 1 1\" \"x c #00000g\" \"x\""},
             Readable{"a colour for monochrome only", "\"1 1 1 1\" \"x m #000000\" \"x\""},
             Readable{"two visuals for one colour", "\"1 1 1 1\" \"x c #000000 m #000000\" \"x\""},
             Readable{"a colour line shorter than its key", "\"1 1 1 2\" \"x\" \"xx\""},
         }) {
        SCOPED_TRACE(row.name);
        // A refusal is the null image, never a partly filled one, so callers can tell it with
        // isNull().
        EXPECT_TRUE(ReadPictureText(row.text).isNull());
    }
}

}  // namespace
}  // namespace shell
