// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QPalette>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormDefinition.h"
#include "PropertyValues.h"
#include "TObject.h"

class Published;
class TForm;
class TLabel;

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// The classes a form definition may name and what each of their properties
// does; for the form reader alone.

// A font as the definition gives it: the character height in pixels, negative
// as stored.
struct DefinedFont {
    int height = -11;
    std::string name = "MS Sans Serif";
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<QPalette::ColorRole> color;
};

// What the definition says of one object that takes effect only once the
// whole form is read, since the adaptation to the display needs all of it.
struct DeferredProperties {
    QRect bounds;
    std::optional<int> tabOrder;
    bool ownFont = false;
    DefinedFont font;
    // A caption and the property that names the control it stands for,
    // bound once every control exists.
    TLabel* caption = nullptr;
    const FormProperty* focusControl = nullptr;
    // The form's alone: the display the layout was made for.
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
};

// One property being set: its value, where it stands, and what else setting
// it may reach.
struct PropertySetting {
    const FormProperty& property;
    const FormObject& object;
    std::string_view resource;
    const Published& published;
    DeferredProperties& deferred;

    const FormValue& Value() const { return property.value; }
    // Where it stands, for the shared checks of its value (PropertyValues.h).
    PropertyPlace Place() const { return {resource, object, property}; }
    // Throws EReadError naming the resource, line, object and property.
    [[noreturn]] void Reject(std::string_view what) const;
};

// An object of a known class, being read.
class ReadableObject {
public:
    virtual ~ReadableObject() = default;

    virtual QWidget& Widget() = 0;
    // The same object as the layer's, which a published field receives.
    virtual TObject& Component() = 0;
    // Sets the property that `setting` holds; false when the class has none
    // of that name. Throws EReadError for a value that does not fit.
    virtual bool Set(const PropertySetting& setting) = 0;
};

struct ControlClass {
    std::string_view name;
    // Makes a control of this class as a child of `parent`, which owns it.
    std::unique_ptr<ReadableObject> (*create)(QWidget& parent);
};

// The control class of that name, or nullptr.
const ControlClass* FindControlClass(std::string_view name);

// The form itself, to read its own properties into.
std::unique_ptr<ReadableObject> ReadableForm(TForm& form);

}  // namespace forms
