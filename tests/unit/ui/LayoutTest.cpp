// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "AccessibleName.h"
#include "ShownForm1.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "WindowTable.h"

namespace {

enum class Kind { Label, Edit, Button };

struct Control {
    std::string name;
    Kind kind;
    QWidget* widget;
    QRect bounds;
    QString caption;
};

Kind KindOf(const std::string& type) {
    if (type == "TLabel") {
        return Kind::Label;
    }
    return type == "TEdit" ? Kind::Edit : Kind::Button;
}

// The controls in order of creation, as the window was designed, each with
// the form's child of its name.
std::vector<Control> Designed(const TForm1& form) {
    std::vector<Control> controls;
    for (const window_table::Row& row : window_table::Controls()) {
        controls.push_back({row.object, KindOf(row.type),
                            form.findChild<QWidget*>(QString::fromStdString(row.object),
                                                     Qt::FindDirectChildrenOnly),
                            row.bounds, row.caption});
    }
    return controls;
}

bool IsOfKind(QWidget* widget, Kind kind) {
    switch (kind) {
        case Kind::Label:
            return dynamic_cast<TLabel*>(widget) != nullptr;
        case Kind::Edit:
            return dynamic_cast<TEdit*>(widget) != nullptr;
        case Kind::Button:
            return dynamic_cast<TButton*>(widget) != nullptr;
    }
    return false;
}

// What the control shows: a field its text, any other its caption, read as a
// screen reader reads it.
QString Caption(QWidget* widget) {
    if (auto* edit = dynamic_cast<TEdit*>(widget)) {
        return QString::fromStdString(edit->Text());
    }
    return test_support::AccessibleName(widget);
}

void ExpectFont(const QFont& font) {
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Serif"))
        << "a face with the metrics of Times New Roman";
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
}

using Layout = ShownForm1;

TEST_F(Layout, WindowCaptionAndFrame) {
    EXPECT_EQ(test_support::AccessibleName(&form), window_table::Form().caption);
    EXPECT_EQ(form.objectName().toStdString(), window_table::Form().object);
    // Without frame extents from the windowing system the client area takes
    // the stored outer size, so the frame is that size either way.
    EXPECT_EQ(form.frameGeometry(), window_table::Form().bounds);
}

TEST_F(Layout, ControlsAreCreatedInOrderAndFillTheirFields) {
    std::vector<std::string> created;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        created.push_back(child->objectName().toStdString());
    }
    std::vector<std::string> designed;
    for (const Control& control : Designed(form)) {
        designed.push_back(control.name);
        SCOPED_TRACE(control.name);
        ASSERT_NE(control.widget, nullptr);
        EXPECT_EQ(control.widget->objectName().toStdString(), control.name);
        EXPECT_EQ(control.widget->parentWidget(), &form);
        EXPECT_TRUE(IsOfKind(control.widget, control.kind));
        EXPECT_TRUE(control.widget->isVisible());
    }
    EXPECT_EQ(created, designed);
}

TEST_F(Layout, ControlsStandWhereDesignedWithTheirCaptions) {
    for (const Control& control : Designed(form)) {
        SCOPED_TRACE(control.name);
        const QRect actual = control.widget->geometry();
        EXPECT_EQ(Caption(control.widget), control.caption);
        if (control.kind != Kind::Label) {
            EXPECT_EQ(actual, control.bounds);
            continue;
        }
        // A label takes the size of its caption in its font; the designed
        // size holds it to within a pixel, as faces of the same metrics round
        // a little differently.
        EXPECT_EQ(actual.topLeft(), control.bounds.topLeft());
        EXPECT_LE(std::abs(actual.width() - control.bounds.width()), 1);
        EXPECT_LE(std::abs(actual.height() - control.bounds.height()), 1);
    }
}

TEST_F(Layout, TheFormsFontIsTimesNewRomanSixteenPixelsHigh) {
    ExpectFont(form.font());
    EXPECT_EQ(form.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

TEST_F(Layout, Label1HasItsOwnFontOfTheSameValues) {
    ExpectFont(form.Label1->font());
    EXPECT_TRUE(form.Label1->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

TEST_F(Layout, OnlyLabel1KeepsItsFontWhenTheFormsFontChanges) {
    QFont larger = form.font();
    larger.setPixelSize(30);
    form.setFont(larger);
    for (const Control& control : Designed(form)) {
        SCOPED_TRACE(control.name);
        EXPECT_EQ(control.widget->font().pixelSize(), control.name == "Label1" ? 16 : 30);
    }
}

TEST_F(Layout, ControlsKeepTheirGeometryWhenTheWindowIsResized) {
    struct Row {
        std::string name;
        QSize size;
    };
    const std::vector<Row> cases = {
        {"bigger", {900, 400}},
        {"smaller, hiding the sum field", {200, 60}},
        {"back to the stored size", window_table::Form().bounds.size()},
    };
    std::vector<QRect> before;
    for (const Control& control : Designed(form)) {
        before.push_back(control.widget->geometry());
    }
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        form.resize(row.size);
        QApplication::processEvents();
        EXPECT_EQ(form.size(), row.size);
        const std::vector<Control> controls = Designed(form);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_EQ(controls[i].widget->geometry(), before[i]) << controls[i].name;
        }
    }
}

// A palette in which the button face differs from the window background, so
// that the form shows which of the two it took.
class DistinctButtonFace : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette palette = saved_;
        palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
        palette.setColor(QPalette::Button, QColor(0xC0, 0xA0, 0x80));
        QApplication::setPalette(palette);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    const QPalette saved_ = QApplication::palette();
};

TEST_F(DistinctButtonFace, TheFormIsPaintedInTheButtonFaceColour) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(form.palette().color(QPalette::Window), buttonFace);
    // Between the rows of controls, where nothing else is drawn.
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(250, 110), buttonFace);
}

}  // namespace
