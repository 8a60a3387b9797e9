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
    // The layout as the definition stores it.
    StoredLayout Stored() const;
    // What the form keeps of the reading, its controls in their tab order.
    FormLayout Layout(const LayoutRoom& room, const LayoutScale& scale,
                      std::shared_ptr<const StoredLayout> stored) const;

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

namespace {

StoredLayout FormReading::Stored() const {
    StoredLayout stored{formDeferred_.bounds,
                        formDeferred_.font,
                        formDeferred_.pixelsPerInch,
                        formDeferred_.textHeight,
                        {}};
    for (const ReadControl& control : controls_) {
        const DeferredProperties& deferred = control.deferred;
        stored.controls.push_back(
            {&control.object->Widget(), deferred.bounds, deferred.ownFont, deferred.font});
    }
    return stored;
}

FormLayout FormReading::Layout(const LayoutRoom& room, const LayoutScale& scale,
                               std::shared_ptr<const StoredLayout> stored) const {
    std::vector<const ReadControl*> ordered;
    for (const ReadControl& control : controls_) {
        if (control.deferred.tabOrder) {
            ordered.push_back(&control);
        }
    }
    std::ranges::stable_sort(ordered, {},
                             [](const ReadControl* c) { return *c->deferred.tabOrder; });
    FormLayout layout{formDeferred_.bounds, room, scale, std::move(stored), {}};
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
    auto stored = std::make_shared<const StoredLayout>(reading.Stored());
    const LayoutRoom room = RoomAt(stored->frame, false);
    const LayoutScale scale = LayOut(form, *stored, room);
    FormLayout layout = reading.Layout(room, scale, std::move(stored));
    ChainTabs(layout.tabOrder);
    return layout;
}

}  // namespace forms
