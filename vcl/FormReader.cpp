#include "FormReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "DisplayScaling.h"
#include "EReadError.h"
#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TextMetrics.h"

namespace {

// A property value that does not fit; the reader adds where it stands.
struct BadValue {
    std::string what;
};

struct FontSpec {
    int height = -11;
    std::string name = "MS Sans Serif";
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<QPalette::ColorRole> color;
};

// One object as read, kept until the whole definition is read, since the
// adaptation to the display needs all of it.
struct ReadObject {
    QWidget* widget = nullptr;
    QRect bounds;
    std::optional<int> tabOrder;
    bool ownFont = false;
    FontSpec font;
    void (*loaded)(QWidget&) = nullptr;
    // The control a label stands for, bound once every control exists.
    std::optional<std::string> focusControl;
};

struct FormSettings {
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
};

struct Reading {
    const Published& published;
    FormSettings settings;
};

using Setter = void (*)(Reading&, ReadObject&, const FormValue&);

struct PropertyInfo {
    std::string_view name;
    Setter set;
};

struct ClassInfo {
    std::string_view name;
    QWidget* (*create)(QWidget& parent);
    std::vector<PropertyInfo> properties;
    void (*loaded)(QWidget&);
};

int AsInteger(const FormValue& value) {
    if (value.kind != FormValue::Kind::Integer) {
        throw BadValue{"expected a whole number"};
    }
    return value.integer;
}

const std::string& AsString(const FormValue& value) {
    if (value.kind != FormValue::Kind::String) {
        throw BadValue{"expected a quoted text"};
    }
    return value.text;
}

bool AsBoolean(const FormValue& value) {
    if (value.kind == FormValue::Kind::Identifier &&
        (value.text == "True" || value.text == "False")) {
        return value.text == "True";
    }
    throw BadValue{"expected True or False"};
}

QPalette::ColorRole AsSystemColor(const FormValue& value) {
    if (value.kind == FormValue::Kind::Identifier) {
        if (value.text == "clBtnFace") {
            return QPalette::Button;
        }
        if (value.text == "clWindowText") {
            return QPalette::WindowText;
        }
    }
    throw BadValue{"expected a system colour: clBtnFace or clWindowText"};
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Properties shared by the form and its controls.

void SetLeft(Reading&, ReadObject& object, const FormValue& value) {
    object.bounds.moveLeft(AsInteger(value));
}
void SetTop(Reading&, ReadObject& object, const FormValue& value) {
    object.bounds.moveTop(AsInteger(value));
}
void SetWidth(Reading&, ReadObject& object, const FormValue& value) {
    object.bounds.setWidth(AsInteger(value));
}
void SetHeight(Reading&, ReadObject& object, const FormValue& value) {
    object.bounds.setHeight(AsInteger(value));
}

void SetFontCharset(Reading&, ReadObject& object, const FormValue& value) {
    // The toolkit's fonts cover every script, so the character set chooses
    // nothing; it is checked all the same.
    const bool known = value.kind == FormValue::Kind::Identifier &&
                       (value.text == "DEFAULT_CHARSET" || value.text == "ANSI_CHARSET" ||
                        value.text == "RUSSIAN_CHARSET");
    if (!known) {
        throw BadValue{"expected DEFAULT_CHARSET, ANSI_CHARSET or RUSSIAN_CHARSET"};
    }
    object.ownFont = true;
}
void SetFontColor(Reading&, ReadObject& object, const FormValue& value) {
    object.font.color = AsSystemColor(value);
    object.ownFont = true;
}
void SetFontHeight(Reading&, ReadObject& object, const FormValue& value) {
    const int height = AsInteger(value);
    if (height >= 0) {
        throw BadValue{"expected a negative character height in pixels"};
    }
    object.font.height = height;
    object.ownFont = true;
}
void SetFontName(Reading&, ReadObject& object, const FormValue& value) {
    object.font.name = AsString(value);
    object.ownFont = true;
}
void SetFontStyle(Reading&, ReadObject& object, const FormValue& value) {
    if (value.kind != FormValue::Kind::Set) {
        throw BadValue{"expected a set of fsBold, fsItalic, fsUnderline, fsStrikeOut"};
    }
    FontSpec& font = object.font;
    font.bold = font.italic = font.underline = font.strikeOut = false;
    for (const std::string& item : value.items) {
        if (item == "fsBold") {
            font.bold = true;
        } else if (item == "fsItalic") {
            font.italic = true;
        } else if (item == "fsUnderline") {
            font.underline = true;
        } else if (item == "fsStrikeOut") {
            font.strikeOut = true;
        } else {
            throw BadValue{"unknown font style " + item};
        }
    }
    object.ownFont = true;
}
void SetParentFont(Reading&, ReadObject& object, const FormValue& value) {
    object.ownFont = !AsBoolean(value);
}

// Properties of the form alone.

void SetFormCaption(Reading&, ReadObject& object, const FormValue& value) {
    object.widget->setWindowTitle(ToQString(AsString(value)));
}
void SetFormColor(Reading&, ReadObject& object, const FormValue& value) {
    QPalette palette = object.widget->palette();
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(AsSystemColor(value)));
    object.widget->setPalette(palette);
}
void SetOldCreateOrder(Reading&, ReadObject&, const FormValue& value) {
    // The form handles neither its creation nor its destruction event, so
    // their order changes nothing.
    AsBoolean(value);
}
void SetPixelsPerInch(Reading& reading, ReadObject&, const FormValue& value) {
    const int ppi = AsInteger(value);
    if (ppi <= 0) {
        throw BadValue{"expected a positive density"};
    }
    reading.settings.pixelsPerInch = ppi;
}
void SetTextHeight(Reading& reading, ReadObject&, const FormValue& value) {
    const int height = AsInteger(value);
    if (height <= 0) {
        throw BadValue{"expected a positive height"};
    }
    reading.settings.textHeight = height;
}

// Properties of controls.

void SetTabOrder(Reading&, ReadObject& object, const FormValue& value) {
    object.tabOrder = AsInteger(value);
}
void SetAccessibleName(Reading&, ReadObject& object, const FormValue& value) {
    object.widget->setAccessibleName(ToQString(AsString(value)));
}
void SetFocusControl(Reading&, ReadObject& object, const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier) {
        throw BadValue{"expected the name of a control"};
    }
    object.focusControl = value.text;
}
void SetLabelCaption(Reading&, ReadObject& object, const FormValue& value) {
    // Not measured yet: the label's font comes at the end of reading, and
    // measuring in the default one first would load that font for nothing.
    static_cast<TLabel*>(object.widget)->setText(ToQString(AsString(value)));
}
void SetButtonCaption(Reading&, ReadObject& object, const FormValue& value) {
    static_cast<TButton*>(object.widget)->setText(ToQString(AsString(value)));
}
void SetOnClick(Reading& reading, ReadObject& object, const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier) {
        throw BadValue{"expected the name of a handler"};
    }
    TNotifyEvent handler = reading.published.FindMethod(value.text);
    if (!handler) {
        throw BadValue{"the form has no handler " + value.text};
    }
    static_cast<TButton*>(object.widget)->OnClick = std::move(handler);
}

const std::vector<PropertyInfo> kFormProperties = {
    {"Left", SetLeft},
    {"Top", SetTop},
    {"Width", SetWidth},
    {"Height", SetHeight},
    {"Caption", SetFormCaption},
    {"Color", SetFormColor},
    {"Font.Charset", SetFontCharset},
    {"Font.Color", SetFontColor},
    {"Font.Height", SetFontHeight},
    {"Font.Name", SetFontName},
    {"Font.Style", SetFontStyle},
    {"OldCreateOrder", SetOldCreateOrder},
    {"PixelsPerInch", SetPixelsPerInch},
    {"TextHeight", SetTextHeight},
};

std::vector<PropertyInfo> ControlProperties(std::vector<PropertyInfo> own) {
    std::vector<PropertyInfo> properties = {
        {"Left", SetLeft},
        {"Top", SetTop},
        {"Width", SetWidth},
        {"Height", SetHeight},
        {"Font.Charset", SetFontCharset},
        {"Font.Color", SetFontColor},
        {"Font.Height", SetFontHeight},
        {"Font.Name", SetFontName},
        {"Font.Style", SetFontStyle},
        {"ParentFont", SetParentFont},
        {"AccessibleName", SetAccessibleName},
    };
    properties.insert(properties.end(), own.begin(), own.end());
    return properties;
}

template <class Control>
QWidget* Create(QWidget& parent) {
    return new Control(&parent);  // owned by its parent, the form
}

const std::vector<ClassInfo>& ControlClasses() {
    static const std::vector<ClassInfo> classes = {
        {TLabel::ClassName, Create<TLabel>,
         ControlProperties({{"Caption", SetLabelCaption}, {"FocusControl", SetFocusControl}}),
         [](QWidget& label) { static_cast<TLabel&>(label).AdjustBounds(); }},
        {TEdit::ClassName, Create<TEdit>, ControlProperties({{"TabOrder", SetTabOrder}}), nullptr},
        {TButton::ClassName, Create<TButton>,
         ControlProperties(
             {{"Caption", SetButtonCaption}, {"TabOrder", SetTabOrder}, {"OnClick", SetOnClick}}),
         nullptr},
    };
    return classes;
}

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
    for (const FormProperty& property : object.properties) {
        const auto info = std::ranges::find(properties, property.name, &PropertyInfo::name);
        if (info == properties.end()) {
            throw EReadError(Where(object, &property) + ": " + std::string(className) +
                             " has no property " + property.name);
        }
        try {
            info->set(reading, read, property.value);
        } catch (const BadValue& bad) {
            throw EReadError(Where(object, &property) + ": " + bad.what);
        }
    }
}

QFont MakeFont(const FontSpec& spec, int height) {
    QFont font(ToQString(spec.name));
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
    read.widget = info->create(form);
    read.widget->setObjectName(ToQString(object.name));
    read.font = formFont;  // a control that leaves its parent's font starts from a copy
    read.loaded = info->loaded;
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
    if (!read.focusControl) {
        return;
    }
    // Where a property is given twice, the last one counts.
    const auto reversed = object.properties | std::views::reverse;
    const auto property = std::ranges::find(reversed, "FocusControl", &FormProperty::name);
    const std::string where = Where(object, &*property) + ": ";
    const std::string& name = *read.focusControl;
    auto* control = form.findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        throw EReadError(where + "the form has no control " + name);
    }
    if ((control->focusPolicy() & Qt::TabFocus) == 0) {
        throw EReadError(where + name + " takes no focus");
    }
    static_cast<TLabel*>(read.widget)->setBuddy(control);
}

std::vector<QWidget*> TabOrder(const std::vector<ReadObject>& controls) {
    std::vector<const ReadObject*> ordered;
    for (const ReadObject& control : controls) {
        if (control.tabOrder) {
            ordered.push_back(&control);
        }
    }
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
    ApplyProperties(reading, formRead, definition, className, kFormProperties);

    std::vector<ReadObject> controls;
    for (const FormObject& child : definition.children) {
        if (form.findChild<QWidget*>(ToQString(child.name), Qt::FindDirectChildrenOnly)) {
            throw EReadError(Where(child, nullptr) + ": a second object named " + child.name);
        }
        controls.push_back(ReadControl(reading, form, child, formRead.font));
    }
    for (const Published::FieldSlot& field : published.Fields()) {
        if (!form.findChild<QWidget*>(ToQString(field.name), Qt::FindDirectChildrenOnly)) {
            throw EReadError("the definition of " + std::string(className) +
                             " has no object for the field " + field.name);
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        BindFocusControl(form, definition.children[i], controls[i]);
    }

    // Adapt to the display: first the form's font to the density, then the
    // whole layout to the height of text in that font.
    const int ppi = form.logicalDpiY();
    int formFontHeight = formRead.font.height;
    if (reading.settings.pixelsPerInch && *reading.settings.pixelsPerInch != ppi) {
        formFontHeight = MulDiv(formFontHeight, ppi, *reading.settings.pixelsPerInch);
    }
    ApplyFont(form, formRead.font, formFontHeight);
    const int measured = TextHeight(form.font());
    const int designed = reading.settings.textHeight.value_or(measured);
    for (ReadObject& control : controls) {
        int fontHeight = control.font.height;
        if (measured != designed) {
            control.bounds = ScaleEdges(control.bounds, measured, designed);
            fontHeight = ScaleFontHeight(fontHeight, measured, designed, ppi);
        }
        if (control.ownFont) {
            ApplyFont(*control.widget, control.font, fontHeight);
        }
        control.widget->setGeometry(control.bounds);
        if (control.loaded != nullptr) {
            control.loaded(*control.widget);
        }
    }

    FormLayout layout{formRead.bounds, TabOrder(controls)};
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i) {
        QWidget::setTabOrder(layout.tabOrder[i - 1], layout.tabOrder[i]);
    }
    return layout;
}
