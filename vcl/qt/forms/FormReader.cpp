// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSizeF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "DesktopText.h"
#include "DisplayScaling.h"
#include "TForm.h"
#include "TextMetrics.h"
#include "Utf8.h"
#include "WidgetMaker.h"
#include "WindowGeometry.h"

using controls::TextHeight;
using utf8::ToQString;

namespace forms {

namespace {

// The desktop's text ratio is applied in these parts of one, fine enough for
// any font size, coarse enough that no product with a layout's number
// overflows.
constexpr int kTextScaleUnit = LayoutScale::kUnit;

QFont MakeFont(const DefinedFont& defined, int height) {
    QFont font(ToQString(defined.name));
    // However small a layout is made to fit a monitor, its text stays one
    // pixel high at least.
    font.setPixelSize(std::max(1, -height));
    font.setWeight(defined.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(defined.italic);
    font.setUnderline(defined.underline);
    font.setStrikeOut(defined.strikeOut);
    return font;
}

// The toolkit's fonts cover every script, so the character set chooses
// nothing.
void ApplyFont(QWidget& widget, const DefinedFont& defined, int height) {
    widget.setFont(MakeFont(defined, height));
    if (defined.colour) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText,
                         QGuiApplication::palette().color(ColourRole(*defined.colour)));
        widget.setPalette(palette);
    }
}

QRect ToRect(const Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

// A density that reaches the form (Qt's scaling off) and would make it
// larger than its monitor is taken as the largest with which it still fits:
// QT_FONT_DPI=100000 would ask for a window of gigabytes. Never below the
// density the form was made for.
int DensityWithin(int ppi, const StoredLayout& stored, const QSize& area) {
    const QRect& bounds = stored.frame;
    if (!stored.pixelsPerInch || area.isEmpty() || bounds.isEmpty()) {
        return ppi;
    }
    const double largest = LargestRatio(QSizeF(bounds.size()), QSizeF(area));
    return static_cast<int>(std::floor(Bounded(ppi, *stored.pixelsPerInch, largest)));
}

// The layout ratio (LayoutRatio) in units of 1 / kTextScaleUnit, for the
// window already grown by measured / designed.
int TextScale(int measured, int designed, const StoredLayout& stored, const LayoutRoom& room) {
    const double ratio = DesktopTextRatio();
    const QRect& bounds = stored.frame;
    if (bounds.isEmpty() || measured <= 0 || designed <= 0) {
        return kTextScaleUnit;
    }
    const double wanted = ratio > 1 ? ratio * kTextScaleUnit : kTextScaleUnit;
    const double grown = static_cast<double>(std::max(measured, designed)) / designed;
    return static_cast<int>(
        std::floor(LayoutRatio(wanted, kTextScaleUnit, QSizeF(bounds.size()) * grown, room)));
}

StoredLayout Stored(const ReadResult& read) {
    StoredLayout stored{
        ToRect(read.form.bounds), read.form.font, read.pixelsPerInch, read.textHeight, {}};
    for (const ReadControl& control : read.controls) {
        const DefinedLayout& layout = control.layout;
        stored.controls.push_back(
            {&WidgetOf(*control.made), ToRect(layout.bounds), layout.ownFont, layout.font});
    }
    return stored;
}

// Tab goes from each control to the next of `order`.
void ChainTabs(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace

// First the form's font to the density, then the whole layout to the height
// of text in that font. The density is in device-independent pixels: Qt draws
// the whole window larger on a dense screen and tells the widgets 96 dots per
// inch there, so such a screen changes neither font nor layout. What Qt leaves
// unscaled still reaches the rule: a density below 96, Qt's own scaling
// switched off, a font that measures otherwise, a definition made for another
// density.
//
// Then the desktop's larger text (DesktopTextRatio), as Qt grows a window for
// a denser screen: fonts, controls and the client area together, each by the
// ratio itself, bounded so that the window still fits its monitor; and where
// even the stored size does not fit the monitor at its scale, smaller.
LayoutScale LayOut(QWidget& form, const StoredLayout& stored, const LayoutRoom& room) {
    const int ppi = DensityWithin(form.logicalDpiY(), stored, room.area);
    int formFontHeight = stored.font.height;
    if (stored.pixelsPerInch && *stored.pixelsPerInch != ppi) {
        formFontHeight = ScaleRounded(formFontHeight, ppi, *stored.pixelsPerInch);
    }
    ApplyFont(form, stored.font, formFontHeight);
    const int measured = TextHeight(form.font());
    const int designed = stored.textHeight.value_or(measured);
    const int text = TextScale(measured, designed, stored, room);
    if (text != kTextScaleUnit) {
        ApplyFont(form, stored.font, ScaleRounded(formFontHeight, text, kTextScaleUnit));
    }
    // The controls' scale: the text's height over the design's, times the
    // layout ratio, in units of 1 / kTextScaleUnit.
    const int m = measured * text;
    const int d = designed * kTextScaleUnit;
    for (const StoredLayout::Control& control : stored.controls) {
        if (control.widget == nullptr) {
            continue;
        }
        QRect bounds = control.bounds;
        int fontHeight = control.font.height;
        if (m != d) {
            bounds = ScaleEdges(bounds, m, d);
            fontHeight = ScaleFontHeight(fontHeight, m, d, ppi);
        }
        if (control.ownFont) {
            ApplyFont(*control.widget, control.font, fontHeight);
        }
        control.widget->setGeometry(bounds);
    }
    return {measured, designed, text};
}

FormLayout ReadForm(TForm& form, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published) {
    WidgetMaker maker(form);
    const ReadResult read = WalkForm(maker, className, definition, resource, published);
    auto stored = std::make_shared<const StoredLayout>(Stored(read));
    const LayoutRoom room = RoomAt(stored->frame, false);
    const LayoutScale scale = LayOut(form, *stored, room);
    FormLayout layout{stored->frame, room, scale, std::move(stored), {}};
    for (const ReadControl* control : read.tabOrder) {
        layout.tabOrder.push_back(&WidgetOf(*control->made));
    }
    ChainTabs(layout.tabOrder);
    return layout;
}

}  // namespace forms
