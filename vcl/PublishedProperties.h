#pragma once

#include <QPalette>
#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormDefinition.h"

class Published;
class QWidget;

// What the form reader works with: the classes a form definition may name,
// what each of their properties does, and the state of one reading. For the
// form reader alone.
namespace form_reading {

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
    // The property naming the control a label stands for, bound once every
    // control exists.
    const FormProperty* focusControl = nullptr;
};

struct FormSettings {
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
};

struct Reading {
    const Published& published;
    FormSettings settings;
    const FormProperty* property = nullptr;  // the one being set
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

// The properties of the form itself.
const std::vector<PropertyInfo>& FormProperties();

// The control classes, by the names the definition uses.
const std::vector<ClassInfo>& ControlClasses();

QString ToQString(std::string_view text);

}  // namespace form_reading
