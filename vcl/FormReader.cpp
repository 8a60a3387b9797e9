/*
 * Turns a parsed form definition into live widgets and a FormLayout. ReadForm applies the form's
 * own properties, creates the controls in definition order and checks them against the published
 * fields; only then does it bind labels to controls and fit fonts and bounds to the display. Until
 * that last pass, fonts and bounds merely collect in one ReadObject per object, and the density
 * and text height in the shared Reading. What the form does not know ends the reading with an
 * EReadError.
 */
#include "FormReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <string>

#include "DisplayScaling.h"
#include "EReadError.h"
#include "Published.h"
#include "PublishedProperties.h"
#include "TLabel.h"
#include "TextMetrics.h"

using namespace form_reading;

namespace {

std::string Where(const FormObject& object, const FormProperty* property) {
    const int line = property != nullptr ? property->line : object.line;
    std::string where = "line " + std::to_string(line) + ": " + object.name;
    if (property != nullptr) {
        where += "." + property->name;
    }
    return where;
}

void ApplyProperties(Reading& reading, ReadObject& read, const FormObject& object,
                     std::string_view className, const std::vector<PropertyInfo>& properties) {
    // Properties take effect in the order of the definition, so where two set the same thing, as
    // ParentFont and Font.Name both set ownFont, the later one wins.
    for (const FormProperty& property : object.properties) {
        const auto info = std::ranges::find(properties, property.name, &PropertyInfo::name);
        if (info == properties.end()) {
            throw EReadError(Where(object, &property) + ": " + std::string(className) +
                             " has no property " + property.name);
        }
        try {
            // Set before the setter runs, because SetFocusControl keeps this pointer. It points
            // into the definition, which outlives the reading, so BindFocusControl can still use
            // it.
            reading.property = &property;
            info->set(reading, read, property.value);
        } catch (const BadValue& bad) {
            // A setter knows only what is wrong with the value; the place is added here.
            throw EReadError(Where(object, &property) + ": " + bad.what);
        }
    }
}

QFont MakeFont(const FontSpec& spec, int height) {
    QFont font(ToQString(spec.name));
    // Heights are kept negative, as the definition writes them, while the toolkit wants a positive
    // pixel size: -11 becomes 11.
    font.setPixelSize(-height);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

void ApplyFont(QWidget& widget, const FontSpec& spec, int height) {
    widget.setFont(MakeFont(spec, height));
    if (spec.color) {
        QPalette palette = widget.palette();
        // The colour is a role, looked up in the application's palette, so it follows the system's
        // colours as they are at the time of reading.
        palette.setColor(QPalette::WindowText, QGuiApplication::palette().color(*spec.color));
        widget.setPalette(palette);
    }
}

ReadObject ReadControl(Reading& reading, QWidget& form, const FormObject& object,
                       const FontSpec& formFont) {
    const auto& classes = ControlClasses();
    const auto info = std::ranges::find(classes, object.className, &ClassInfo::name);
    if (info == classes.end()) {
        throw EReadError(Where(object, nullptr) + ": unknown class " + object.className);
    }
    if (!object.children.empty()) {
        throw EReadError(Where(object, nullptr) + ": a " + object.className +
                         " holds no other objects");
    }
    const Published::FieldSlot* field = reading.published.FindField(object.name);
    if (field == nullptr) {
        throw EReadError(Where(object, nullptr) + ": the form has no field " + object.name);
    }
    ReadObject read;
    // The form owns the widget from here on, so a throw further down does not leak it.
    read.widget = info->create(form);
    // The checks for duplicates and missing fields, and the search for a label's control, all find
    // widgets by this name.
    read.widget->setObjectName(ToQString(object.name));
    read.font = formFont;  // a control that leaves its parent's font starts from a copy
    read.loaded = info->loaded;
    // The assignment fails when the field is of another class than the widget.
    if (!field->assign(read.widget)) {
        throw EReadError(Where(object, nullptr) + ": the field " + object.name + " is a " +
                         std::string(field->className) + ", not a " + object.className);
    }
    ApplyProperties(reading, read, object, info->name, info->properties);
    return read;
}

// A label that names its control becomes that control's buddy: the control
// is then known by the label's caption, as a screen reader tells it.
void BindFocusControl(QWidget& form, const FormObject& object, const ReadObject& read) {
    if (read.focusControl == nullptr) {
        return;
    }
    const std::string where = Where(object, read.focusControl) + ": ";
    const std::string& name = read.focusControl->value.text;
    auto* control = form.findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        throw EReadError(where + "the form has no control " + name);
    }
    if ((control->focusPolicy() & Qt::TabFocus) == 0) {
        throw EReadError(where + name + " takes no focus");
    }
    // The cast holds because ControlClasses lists FocusControl for TLabel alone; listing it for
    // another class would break it.
    static_cast<TLabel*>(read.widget)->setBuddy(control);
}

std::vector<QWidget*> TabOrder(const std::vector<ReadObject>& controls) {
    std::vector<const ReadObject*> ordered;
    for (const ReadObject& control : controls) {
        if (control.tabOrder) {
            ordered.push_back(&control);
        }
    }
    // Stable, so controls with equal TabOrder values keep the order of the definition. Controls
    // without a TabOrder, such as labels, were left out above.
    std::ranges::stable_sort(ordered, {}, [](const ReadObject* c) { return *c->tabOrder; });
    std::vector<QWidget*> widgets;
    for (const ReadObject* control : ordered) {
        widgets.push_back(control->widget);
    }
    return widgets;
}

}  // namespace

FormLayout ReadForm(QWidget& form, std::string_view className, const FormObject& definition,
                    const Published& published) {
    if (definition.className != className) {
        throw EReadError(Where(definition, nullptr) + ": the definition is of " +
                         definition.className + ", not of " + std::string(className));
    }
    Reading reading{published, {}};
    ReadObject formRead;
    formRead.widget = &form;
    form.setObjectName(ToQString(definition.name));
    // Must come before the controls are read: each of them starts from a copy of the form's font,
    // which is complete only after this.
    ApplyProperties(reading, formRead, definition, className, FormProperties());

    std::vector<ReadObject> controls;
    for (const FormObject& child : definition.children) {
        if (form.findChild<QWidget*>(ToQString(child.name), Qt::FindDirectChildrenOnly)) {
            throw EReadError(Where(child, nullptr) + ": a second object named " + child.name);
        }
        controls.push_back(ReadControl(reading, form, child, formRead.font));
    }
    // ReadControl has made sure that each control has a field; this is the reverse, so that no
    // published field is left without its control.
    for (const Published::FieldSlot& field : published.Fields()) {
        if (!form.findChild<QWidget*>(ToQString(field.name), Qt::FindDirectChildrenOnly)) {
            throw EReadError("the definition of " + std::string(className) +
                             " has no object for the field " + field.name);
        }
    }
    // Waits until all controls exist, so a label may name a control defined after it. The index
    // serves both lists because each child added exactly one entry to controls.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        BindFocusControl(form, definition.children[i], controls[i]);
    }

    // Adapt to the display: first the form's font to the density, then the
    // whole layout to the height of text in that font. The density is in
    // device-independent pixels: Qt draws the whole window larger on a dense
    // screen and tells the widgets 96 dots per inch there, so such a screen
    // changes neither font nor layout. What Qt leaves unscaled still reaches
    // the rule: a density below 96, Qt's own scaling switched off, a font that
    // measures otherwise, a definition made at another density.
    const int ppi = form.logicalDpiY();
    int formFontHeight = formRead.font.height;
    if (reading.settings.pixelsPerInch && *reading.settings.pixelsPerInch != ppi) {
        // A height of -11 designed at 96 dots per inch becomes -14 at 120.
        formFontHeight = MulDiv(formFontHeight, ppi, *reading.settings.pixelsPerInch);
    }
    ApplyFont(form, formRead.font, formFontHeight);
    // Measured in the font just applied to the form, so ApplyFont has to come first.
    const int measured = TextHeight(form.font());
    // Without a TextHeight in the definition the two heights are equal, and the layout below stays
    // unscaled.
    const int designed = reading.settings.textHeight.value_or(measured);
    for (ReadObject& control : controls) {
        int fontHeight = control.font.height;
        if (measured != designed) {
            control.bounds = ScaleEdges(control.bounds, measured, designed);
            fontHeight = ScaleFontHeight(fontHeight, measured, designed, ppi);
        }
        // Other controls get no font set, and so inherit the form's from the toolkit.
        if (control.ownFont) {
            ApplyFont(*control.widget, control.font, fontHeight);
        }
        control.widget->setGeometry(control.bounds);
        // Comes after font and geometry, since a label's AdjustBounds depends on them.
        if (control.loaded != nullptr) {
            control.loaded(*control.widget);
        }
    }

    // The form's own bounds go out unscaled, together with the two heights whose ratio scaled the
    // controls.
    FormLayout layout{formRead.bounds, measured, designed, TabOrder(controls)};
    // Links each control to the one before it; with fewer than two there is nothing to link.
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i) {
        QWidget::setTabOrder(layout.tabOrder[i - 1], layout.tabOrder[i]);
    }
    return layout;
}
