// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSizeF>
#include <QWidget>
#include <algorithm>
#include <cmath>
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
constexpr int kTextScaleUnit = 256;

QFont MakeFont(const DefinedFont& defined, int height) {
    QFont font(ToQString(defined.name));
    font.setPixelSize(-height);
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

// The layout of a definition read, adapted to the display.
class FormReading {
public:
    FormReading(TForm& form, ReadResult read)
        : form_(form), read_(std::move(read)), bounds_(ToRect(read_.form.bounds)) {}

    void AdaptToDisplay();
    // What the form keeps of the reading, its controls in their tab order.
    FormLayout Layout() const;

private:
    std::optional<QSize> ScreenArea() const;
    int DensityWithin(int ppi) const;
    int TextScale(int measured, int designed) const;

    TForm& form_;
    ReadResult read_;
    QRect bounds_;                // the form's frame as stored
    int measuredTextHeight_ = 1;  // the ratio the controls were scaled by
    int designedTextHeight_ = 1;
};

// The available area of the screen the form will stand on, where there is
// one: what the density and the desktop's text ratio are bounded by.
std::optional<QSize> FormReading::ScreenArea() const {
    const std::vector<forms::Screen> screens = forms::Screens();
    const forms::Screen* screen = forms::ScreenFor(bounds_, screens);
    return screen != nullptr ? std::optional(screen->available.size()) : std::nullopt;
}

// A density that reaches the form (Qt's scaling off) and would make it
// larger than its screen is taken as the largest with which it still fits:
// QT_FONT_DPI=100000 would ask for a window of gigabytes. Never below the
// density the form was made for.
int FormReading::DensityWithin(int ppi) const {
    const std::optional<QSize> available = ScreenArea();
    if (!read_.pixelsPerInch || !available || bounds_.isEmpty()) {
        return ppi;
    }
    const double largest = forms::LargestRatio(QSizeF(bounds_.size()), QSizeF(*available));
    return static_cast<int>(std::floor(forms::Bounded(ppi, *read_.pixelsPerInch, largest)));
}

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
// ratio itself, bounded so that the window still fits its screen.
void FormReading::AdaptToDisplay() {
    const int ppi = DensityWithin(form_.logicalDpiY());
    const DefinedFont& formFont = read_.form.font;
    int formFontHeight = formFont.height;
    if (read_.pixelsPerInch && *read_.pixelsPerInch != ppi) {
        formFontHeight = forms::ScaleRounded(formFontHeight, ppi, *read_.pixelsPerInch);
    }
    ApplyFont(form_, formFont, formFontHeight);
    const int measured = TextHeight(form_.font());
    const int designed = read_.textHeight.value_or(measured);
    const int text = TextScale(measured, designed);
    if (text != kTextScaleUnit) {
        ApplyFont(form_, formFont, forms::ScaleRounded(formFontHeight, text, kTextScaleUnit));
    }
    // The controls' scale: the text's height over the design's, times the
    // desktop's text ratio, in units of 1 / kTextScaleUnit.
    measuredTextHeight_ = measured * text;
    designedTextHeight_ = designed * kTextScaleUnit;
    for (ReadControl& control : read_.controls) {
        const DefinedLayout& layout = control.layout;
        QRect bounds = ToRect(layout.bounds);
        int fontHeight = layout.font.height;
        if (measuredTextHeight_ != designedTextHeight_) {
            bounds = forms::ScaleEdges(bounds, measuredTextHeight_, designedTextHeight_);
            fontHeight =
                forms::ScaleFontHeight(fontHeight, measuredTextHeight_, designedTextHeight_, ppi);
        }
        QWidget& widget = WidgetOf(*control.made);
        if (layout.ownFont) {
            ApplyFont(widget, layout.font, fontHeight);
        }
        widget.setGeometry(bounds);
    }
}

// The desktop's text ratio in units of 1 / kTextScaleUnit, at most what keeps
// the window, already grown by measured / designed, within its screen.
int FormReading::TextScale(int measured, int designed) const {
    const double ratio = forms::DesktopTextRatio();
    const std::optional<QSize> available = ScreenArea();
    if (!(ratio > 1) || !available || bounds_.isEmpty() || measured <= 0 || designed <= 0) {
        return kTextScaleUnit;
    }
    const double grown = static_cast<double>(std::max(measured, designed)) / designed;
    const double largest = forms::LargestRatio(QSizeF(bounds_.size()) * grown, QSizeF(*available));
    return static_cast<int>(
        std::floor(forms::Bounded(ratio * kTextScaleUnit, kTextScaleUnit, largest)));
}

FormLayout FormReading::Layout() const {
    FormLayout layout{bounds_, measuredTextHeight_, designedTextHeight_, {}};
    for (const ReadControl* control : read_.tabOrder) {
        layout.tabOrder.push_back(&WidgetOf(*control->made));
    }
    return layout;
}

// Tab goes from each control to the next of `order`.
void ChainTabs(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace

FormLayout ReadForm(TForm& form, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published) {
    WidgetMaker maker(form);
    FormReading reading(form, WalkForm(maker, className, definition, resource, published));
    reading.AdaptToDisplay();
    FormLayout layout = reading.Layout();
    ChainTabs(layout.tabOrder);
    return layout;
}

}  // namespace forms
