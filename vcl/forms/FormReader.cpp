// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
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

using controls::FromUtf8;
using controls::TextHeight;

namespace {

// The desktop's text ratio is applied in these parts of one, fine enough for
// any font size, coarse enough that no product with a layout's number
// overflows.
constexpr int kTextScaleUnit = 256;

QFont MakeFont(const DefinedFont& defined, int height) {
    QFont font(FromUtf8(defined.name));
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
    int DensityWithin(int ppi) const;
    int TextScale(int measured, int designed) const;
    FormLayout SetTabOrder() const;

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
    return form_.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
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
    form_.setObjectName(FromUtf8(definition_.name));
    const std::unique_ptr<ReadableObject> form = ReadFormObject(form_);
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
    widget.setObjectName(FromUtf8(definition.name));
    if (!field->assign(&widget)) {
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
// larger than its screen is taken as the largest with which it still fits:
// QT_FONT_DPI=100000 would ask for a window of gigabytes. Never below the
// density the form was made for.
int FormReading::DensityWithin(int ppi) const {
    const QScreen* screen = form_.screen();
    const QRect& bounds = formDeferred_.bounds;
    if (!formDeferred_.pixelsPerInch || screen == nullptr || bounds.isEmpty()) {
        return ppi;
    }
    const QSize available = screen->availableGeometry().size();
    const double largest = std::min(static_cast<double>(available.width()) / bounds.width(),
                                    static_cast<double>(available.height()) / bounds.height());
    const int designed = *formDeferred_.pixelsPerInch;
    const double fits = std::floor(designed * largest);
    return fits < ppi ? std::max(std::min(designed, ppi), static_cast<int>(fits)) : ppi;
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
        formFontHeight = ScaleRounded(formFontHeight, ppi, *formDeferred_.pixelsPerInch);
    }
    ApplyFont(form_, formDeferred_.font, formFontHeight);
    const int measured = TextHeight(form_.font());
    const int designed = formDeferred_.textHeight.value_or(measured);
    const int text = TextScale(measured, designed);
    if (text != kTextScaleUnit) {
        ApplyFont(form_, formDeferred_.font, ScaleRounded(formFontHeight, text, kTextScaleUnit));
    }
    // The controls' scale: the text's height over the design's, times the
    // desktop's text ratio, in units of 1 / kTextScaleUnit.
    measuredTextHeight_ = measured * text;
    designedTextHeight_ = designed * kTextScaleUnit;
    for (ReadControl& control : controls_) {
        DeferredProperties& deferred = control.deferred;
        int fontHeight = deferred.font.height;
        if (measuredTextHeight_ != designedTextHeight_) {
            deferred.bounds = ScaleEdges(deferred.bounds, measuredTextHeight_, designedTextHeight_);
            fontHeight = ScaleFontHeight(fontHeight, measuredTextHeight_, designedTextHeight_, ppi);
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
    const double ratio = DesktopTextRatio();
    const QScreen* screen = form_.screen();
    const QRect& bounds = formDeferred_.bounds;
    if (!(ratio > 1) || screen == nullptr || bounds.isEmpty() || measured <= 0 || designed <= 0) {
        return kTextScaleUnit;
    }
    const QSize available = screen->availableGeometry().size();
    const double grown = static_cast<double>(std::max(measured, designed)) / designed;
    const double fits =
        std::min(static_cast<double>(available.width()) / (bounds.width() * grown),
                 static_cast<double>(available.height()) / (bounds.height() * grown));
    const double bounded = std::max(1.0, std::min(ratio, fits));
    return static_cast<int>(std::floor(bounded * kTextScaleUnit));
}

FormLayout FormReading::SetTabOrder() const {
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
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i) {
        QWidget::setTabOrder(layout.tabOrder[i - 1], layout.tabOrder[i]);
    }
    return layout;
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
    return reading.SetTabOrder();
}
