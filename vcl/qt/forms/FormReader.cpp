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
#include <string>

#include "ClassRegistry.h"
#include "DesktopText.h"
#include "DisplayScaling.h"
#include "EReadError.h"
#include "Published.h"
#include "TForm.h"
#include "TLabel.h"
#include "TextMetrics.h"
#include "Utf8.h"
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

void ApplyFont(QWidget& widget, const DefinedFont& defined, int height) {
    widget.setFont(MakeFont(defined, height));
    if (defined.color) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, QGuiApplication::palette().color(*defined.color));
        widget.setPalette(palette);
    }
}

// One control as read, kept until the whole definition is read.
struct ReadControl {
    const FormObject* definition = nullptr;
    std::unique_ptr<ReadableObject> object;
    DeferredProperties deferred;
};

// One reading of a definition into a form, phase by phase.
class FormReading {
public:
    FormReading(TForm& form, const FormObject& definition, std::string_view resource,
                const Published& published)
        : form_(form), definition_(definition), resource_(resource), published_(published) {}

    void CheckClass(std::string_view className) const;
    void ReadFormProperties(std::string_view className);
    void CreateControls();
    void CheckFields() const;
    void BindCaptions() const;
    void AdaptToDisplay();
    std::optional<QSize> ScreenArea() const;
    int DensityWithin(int ppi) const;
    int TextScale(int measured, int designed) const;
    // What the form keeps of the reading, its controls in their tab order.
    FormLayout Layout() const;

private:
    [[noreturn]] void Reject(const FormObject& object, std::string_view what) const;
    [[noreturn]] void Reject(const FormObject& object, const FormProperty& property,
                             std::string_view what) const;
    void ApplyProperties(ReadableObject& object, DeferredProperties& deferred,
                         const FormObject& definition, std::string_view className) const;
    ReadControl CreateControl(const FormObject& definition) const;
    QWidget* FindControl(std::string_view name) const;

    TForm& form_;
    const FormObject& definition_;
    std::string_view resource_;
    const Published& published_;
    DeferredProperties formDeferred_;
    std::vector<ReadControl> controls_;
    int measuredTextHeight_ = 1;  // the ratio the controls were scaled by
    int designedTextHeight_ = 1;
};

void FormReading::Reject(const FormObject& object, std::string_view what) const {
    throw DefinitionError({resource_, object.line, object.name, {}}, what);
}

void FormReading::Reject(const FormObject& object, const FormProperty& property,
                         std::string_view what) const {
    throw DefinitionError({resource_, property.line, object.name, property.name}, what);
}

QWidget* FormReading::FindControl(std::string_view name) const {
    return form_.findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void FormReading::ApplyProperties(ReadableObject& object, DeferredProperties& deferred,
                                  const FormObject& definition, std::string_view className) const {
    for (const FormProperty& property : definition.properties) {
        if (!object.Set({property, definition, resource_, published_, deferred})) {
            Reject(definition, property,
                   std::string(className) + " has no property " + property.name);
        }
    }
}

void FormReading::CheckClass(std::string_view className) const {
    if (definition_.className != className) {
        Reject(definition_, "the definition is of " + definition_.className + ", not of " +
                                std::string(className));
    }
}

void FormReading::ReadFormProperties(std::string_view className) {
    form_.setObjectName(ToQString(definition_.name));
    const std::unique_ptr<ReadableObject> form = ReadableForm(form_);
    ApplyProperties(*form, formDeferred_, definition_, className);
}

ReadControl FormReading::CreateControl(const FormObject& definition) const {
    const ControlClass* controlClass = FindControlClass(definition.className);
    if (controlClass == nullptr) {
        Reject(definition, "unknown class " + definition.className);
    }
    if (!definition.children.empty()) {
        Reject(definition, "a " + definition.className + " holds no other objects");
    }
    const Published::FieldSlot* field = published_.FindField(definition.name);
    if (field == nullptr) {
        Reject(definition, "the form has no field " + definition.name);
    }
    ReadControl control{&definition, controlClass->create(form_), {}};
    QWidget& widget = control.object->Widget();
    widget.setObjectName(ToQString(definition.name));
    if (!field->assign(&control.object->Component())) {
        Reject(definition, "the field " + definition.name + " is a " +
                               std::string(field->className) + ", not a " + definition.className);
    }
    // A control that leaves its parent's font starts from a copy of it.
    control.deferred.font = formDeferred_.font;
    ApplyProperties(*control.object, control.deferred, definition, controlClass->name);
    return control;
}

void FormReading::CreateControls() {
    for (const FormObject& child : definition_.children) {
        if (FindControl(child.name) != nullptr) {
            Reject(child, "a second object named " + child.name);
        }
        controls_.push_back(CreateControl(child));
    }
}

void FormReading::CheckFields() const {
    for (const Published::FieldSlot& field : published_.Fields()) {
        if (FindControl(field.name) == nullptr) {
            Reject(definition_, "no object for the field " + field.name);
        }
    }
}

// A label that names its control becomes that control's buddy: the control
// is then known by the label's caption, as a screen reader tells it.
void FormReading::BindCaptions() const {
    for (const ReadControl& control : controls_) {
        const FormProperty* property = control.deferred.focusControl;
        if (property == nullptr) {
            continue;
        }
        const std::string& name = property->value.text;
        QWidget* target = FindControl(name);
        if (target == nullptr) {
            Reject(*control.definition, *property, "the form has no control " + name);
        }
        if ((target->focusPolicy() & Qt::TabFocus) == 0) {
            Reject(*control.definition, *property, name + " takes no focus");
        }
        control.deferred.caption->setBuddy(target);
    }
}

// The available area of the screen the form will stand on, where there is
// one: what the density and the desktop's text ratio are bounded by.
std::optional<QSize> FormReading::ScreenArea() const {
    const std::vector<forms::Screen> screens = forms::Screens();
    const forms::Screen* screen = forms::ScreenFor(formDeferred_.bounds, screens);
    return screen != nullptr ? std::optional(screen->available.size()) : std::nullopt;
}

// A density that reaches the form (Qt's scaling off) and would make it
// larger than its screen is taken as the largest with which it still fits:
// QT_FONT_DPI=100000 would ask for a window of gigabytes. Never below the
// density the form was made for.
int FormReading::DensityWithin(int ppi) const {
    const std::optional<QSize> available = ScreenArea();
    const QRect& bounds = formDeferred_.bounds;
    if (!formDeferred_.pixelsPerInch || !available || bounds.isEmpty()) {
        return ppi;
    }
    const double largest = forms::LargestRatio(QSizeF(bounds.size()), QSizeF(*available));
    return static_cast<int>(std::floor(forms::Bounded(ppi, *formDeferred_.pixelsPerInch, largest)));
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
    int formFontHeight = formDeferred_.font.height;
    if (formDeferred_.pixelsPerInch && *formDeferred_.pixelsPerInch != ppi) {
        formFontHeight = forms::ScaleRounded(formFontHeight, ppi, *formDeferred_.pixelsPerInch);
    }
    ApplyFont(form_, formDeferred_.font, formFontHeight);
    const int measured = TextHeight(form_.font());
    const int designed = formDeferred_.textHeight.value_or(measured);
    const int text = TextScale(measured, designed);
    if (text != kTextScaleUnit) {
        ApplyFont(form_, formDeferred_.font,
                  forms::ScaleRounded(formFontHeight, text, kTextScaleUnit));
    }
    // The controls' scale: the text's height over the design's, times the
    // desktop's text ratio, in units of 1 / kTextScaleUnit.
    measuredTextHeight_ = measured * text;
    designedTextHeight_ = designed * kTextScaleUnit;
    for (ReadControl& control : controls_) {
        DeferredProperties& deferred = control.deferred;
        int fontHeight = deferred.font.height;
        if (measuredTextHeight_ != designedTextHeight_) {
            deferred.bounds =
                forms::ScaleEdges(deferred.bounds, measuredTextHeight_, designedTextHeight_);
            fontHeight =
                forms::ScaleFontHeight(fontHeight, measuredTextHeight_, designedTextHeight_, ppi);
        }
        QWidget& widget = control.object->Widget();
        if (deferred.ownFont) {
            ApplyFont(widget, deferred.font, fontHeight);
        }
        widget.setGeometry(deferred.bounds);
    }
}

// The desktop's text ratio in units of 1 / kTextScaleUnit, at most what keeps
// the window, already grown by measured / designed, within its screen.
int FormReading::TextScale(int measured, int designed) const {
    const double ratio = forms::DesktopTextRatio();
    const std::optional<QSize> available = ScreenArea();
    const QRect& bounds = formDeferred_.bounds;
    if (!(ratio > 1) || !available || bounds.isEmpty() || measured <= 0 || designed <= 0) {
        return kTextScaleUnit;
    }
    const double grown = static_cast<double>(std::max(measured, designed)) / designed;
    const double largest = forms::LargestRatio(QSizeF(bounds.size()) * grown, QSizeF(*available));
    return static_cast<int>(
        std::floor(forms::Bounded(ratio * kTextScaleUnit, kTextScaleUnit, largest)));
}

FormLayout FormReading::Layout() const {
    std::vector<const ReadControl*> ordered;
    for (const ReadControl& control : controls_) {
        if (control.deferred.tabOrder) {
            ordered.push_back(&control);
        }
    }
    std::ranges::stable_sort(ordered, {},
                             [](const ReadControl* c) { return *c->deferred.tabOrder; });
    FormLayout layout{formDeferred_.bounds, measuredTextHeight_, designedTextHeight_, {}};
    for (const ReadControl* control : ordered) {
        layout.tabOrder.push_back(&control->object->Widget());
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
    FormReading reading(form, definition, resource, published);
    reading.CheckClass(className);
    reading.ReadFormProperties(className);
    reading.CreateControls();
    reading.CheckFields();
    reading.BindCaptions();
    reading.AdaptToDisplay();
    FormLayout layout = reading.Layout();
    ChainTabs(layout.tabOrder);
    return layout;
}

}  // namespace forms
