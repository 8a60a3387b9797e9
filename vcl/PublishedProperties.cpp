/*
 * Holds the tables of what a form definition may say: the properties of the form, and the control
 * classes with theirs. Each entry pairs a name with a setter, which checks the kind of the value
 * and then either changes the widget at once or stores the value in the ReadObject or Reading for
 * ReadForm to use later. A setter throws BadValue with the reason alone; ApplyProperties adds the
 * line and the property. Some setters cast the widget to its class without a check, so the tables
 * must list them only for the class they expect.
 */
#include "PublishedProperties.h"

#include <QGuiApplication>
#include <QWidget>

#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

namespace form_reading {

// The length is passed along because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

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

// Takes only the bare words, spelled exactly so: a quoted 'True' is a String, not an Identifier,
// and is refused.
bool AsBoolean(const FormValue& value) {
    if (value.kind == FormValue::Kind::Identifier &&
        (value.text == "True" || value.text == "False")) {
        return value.text == "True";
    }
    throw BadValue{"expected True or False"};
}

// Yields a palette role rather than a colour; whoever applies it looks the colour up in the
// application's palette.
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

// Properties shared by the form and its controls.

void SetLeft(Reading&, ReadObject& object, const FormValue& value) {
    // Moving keeps the size, and setWidth and setHeight keep the position, so the four bounds may
    // come in any order.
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
    // As with every Font property, naming it is enough to give the control a font of its own, even
    // though nothing else changes.
    object.ownFont = true;
}
void SetFontColor(Reading&, ReadObject& object, const FormValue& value) {
    object.font.color = AsSystemColor(value);
    object.ownFont = true;
}
void SetFontHeight(Reading&, ReadObject& object, const FormValue& value) {
    const int height = AsInteger(value);
    // MakeFont negates the height to get a pixel size, which must be above zero.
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
    // The set replaces the styles copied from the form instead of adding to them: [fsItalic] in a
    // bold form gives italic without bold, and an empty set clears all four.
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
    // False without any Font property fixes the control to its copy of the form's font. True after
    // Font properties leaves their values unused, but a Font property that follows sets ownFont
    // again.
    object.ownFont = !AsBoolean(value);
}

// Properties of the form alone.

void SetFormCaption(Reading&, ReadObject& object, const FormValue& value) {
    object.widget->setWindowTitle(ToQString(AsString(value)));
}
void SetFormColor(Reading&, ReadObject& object, const FormValue& value) {
    QPalette palette = object.widget->palette();
    // Only the Window role of the form's palette changes; the other roles stay as they were.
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
    // ReadForm divides by this density when it adapts the form's font, so zero must not get
    // through.
    if (ppi <= 0) {
        throw BadValue{"expected a positive density"};
    }
    reading.settings.pixelsPerInch = ppi;
}
void SetTextHeight(Reading& reading, ReadObject&, const FormValue& value) {
    const int height = AsInteger(value);
    // This height becomes the divisor when the layout is scaled, so it too must be above zero.
    if (height <= 0) {
        throw BadValue{"expected a positive height"};
    }
    reading.settings.textHeight = height;
}

// Properties of controls.

void SetTabOrder(Reading&, ReadObject& object, const FormValue& value) {
    // Only stored here: the chain can be built once all controls are known. Having no value
    // differs from 0, since a control without one is left out of the chain.
    object.tabOrder = AsInteger(value);
}
void SetAccessibleName(Reading&, ReadObject& object, const FormValue& value) {
    object.widget->setAccessibleName(ToQString(AsString(value)));
}
void SetFocusControl(Reading& reading, ReadObject& object, const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier) {
        throw BadValue{"expected the name of a control"};
    }
    // The named control may not exist yet, so the property itself is kept, and with it the line
    // for a later error; BindFocusControl looks the name up once all controls are made.
    object.focusControl = reading.property;
}
void SetLabelCaption(Reading&, ReadObject& object, const FormValue& value) {
    // Not measured yet: the label's font comes at the end of reading, and
    // measuring in the default one first would load that font for nothing.
    static_cast<TLabel*>(object.widget)->setText(ToQString(AsString(value)));
}
void SetButtonCaption(Reading&, ReadObject& object, const FormValue& value) {
    // The cast relies on this setter being listed for TButton alone; TLabel has its own for
    // Caption.
    static_cast<TButton*>(object.widget)->setText(ToQString(AsString(value)));
}
void SetOnClick(Reading& reading, ReadObject& object, const FormValue& value) {
    if (value.kind != FormValue::Kind::Identifier) {
        throw BadValue{"expected the name of a handler"};
    }
    // Looked up while reading, so a misspelt handler name fails when the form is made and not at
    // the first click.
    TNotifyEvent handler = reading.published.FindMethod(value.text);
    if (!handler) {
        throw BadValue{"the form has no handler " + value.text};
    }
    static_cast<TButton*>(object.widget)->OnClick = std::move(handler);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. ParentFont is not in it, so a form that sets it is refused as having no such
// property.
const std::vector<PropertyInfo>& FormProperties() {
    static const std::vector<PropertyInfo> properties = {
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
    return properties;
}

namespace {

// Puts the properties every control has before those of one class. The lookup takes the first
// match, so a name in own that repeats a shared one would never be reached.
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

}  // namespace

// A new control class needs an entry here: its name in definitions, how to create it, its
// properties, and a last step or nullptr. Only TLabel has such a step, because its bounds depend
// on the caption in its final font. TabOrder is given to TEdit and TButton but not to TLabel,
// which keeps labels out of the tab chain.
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

}  // namespace form_reading
