// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ClassRegistry.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <span>

#include "EReadError.h"
#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "Utf8.h"

using utf8::ToQString;

namespace forms {

void PropertySetting::Reject(std::string_view what) const {
    Place().Reject(what);
}

namespace {

// A property of objects of class Object, set by a function typed by that
// class, so that the compiler checks what it may do to the object.
template <class Object>
struct Property {
    std::string_view name;
    void (*set)(Object& object, const PropertySetting& setting);
};

// The shared checks of a value (PropertyValues.h), by the setting's place.
int AsInteger(const PropertySetting& setting) {
    return AsInteger(setting.Place());
}

int AsIntegerWithin(const PropertySetting& setting, int lowest, int highest,
                    std::string_view what) {
    return AsIntegerWithin(setting.Place(), lowest, highest, what);
}

const std::string& AsString(const PropertySetting& setting) {
    return AsString(setting.Place());
}

bool AsBoolean(const PropertySetting& setting) {
    return AsBoolean(setting.Place());
}

const std::string& AsIdentifier(const PropertySetting& setting, std::string_view what) {
    return AsIdentifier(setting.Place(), what);
}

QPalette::ColorRole AsSystemColor(const PropertySetting& setting) {
    return AsSystemColour(setting.Place()) == SystemColour::BtnFace ? QPalette::Button
                                                                    : QPalette::WindowText;
}

// What every object has, the form included.

void SetLeft(QWidget&, const PropertySetting& setting) {
    setting.deferred.bounds.moveLeft(
        AsIntegerWithin(setting, -kMaxPixels, kMaxPixels, "a coordinate in pixels"));
}
void SetTop(QWidget&, const PropertySetting& setting) {
    setting.deferred.bounds.moveTop(
        AsIntegerWithin(setting, -kMaxPixels, kMaxPixels, "a coordinate in pixels"));
}
void SetWidth(QWidget&, const PropertySetting& setting) {
    setting.deferred.bounds.setWidth(AsIntegerWithin(setting, 0, kMaxPixels, "a width in pixels"));
}
void SetHeight(QWidget&, const PropertySetting& setting) {
    setting.deferred.bounds.setHeight(
        AsIntegerWithin(setting, 0, kMaxPixels, "a height in pixels"));
}

void SetFontCharset(QWidget&, const PropertySetting& setting) {
    // The toolkit's fonts cover every script, so the character set chooses
    // nothing; it is checked all the same.
    AsFontCharset(setting.Place());
    setting.deferred.ownFont = true;
}
void SetFontColor(QWidget&, const PropertySetting& setting) {
    setting.deferred.font.color = AsSystemColor(setting);
    setting.deferred.ownFont = true;
}
void SetFontHeight(QWidget&, const PropertySetting& setting) {
    setting.deferred.font.height =
        AsIntegerWithin(setting, -kMaxPixels, -1, "a negative character height in pixels");
    setting.deferred.ownFont = true;
}
void SetFontName(QWidget&, const PropertySetting& setting) {
    setting.deferred.font.name = AsString(setting);
    setting.deferred.ownFont = true;
}
void SetFontStyle(QWidget&, const PropertySetting& setting) {
    const FontStyle style = AsFontStyle(setting.Place());
    DefinedFont& font = setting.deferred.font;
    font.bold = style.bold;
    font.italic = style.italic;
    font.underline = style.underline;
    font.strikeOut = style.strikeOut;
    setting.deferred.ownFont = true;
}

constexpr std::array<Property<QWidget>, 9> kObjectProperties = {{
    {"Left", SetLeft},
    {"Top", SetTop},
    {"Width", SetWidth},
    {"Height", SetHeight},
    {"Font.Charset", SetFontCharset},
    {"Font.Color", SetFontColor},
    {"Font.Height", SetFontHeight},
    {"Font.Name", SetFontName},
    {"Font.Style", SetFontStyle},
}};

// What every control has.

void SetParentFont(QWidget&, const PropertySetting& setting) {
    setting.deferred.ownFont = !AsBoolean(setting);
}
void SetAccessibleName(QWidget& control, const PropertySetting& setting) {
    control.setAccessibleName(ToQString(AsString(setting)));
}

constexpr std::array<Property<QWidget>, 2> kControlProperties = {{
    {"ParentFont", SetParentFont},
    {"AccessibleName", SetAccessibleName},
}};

// The form's own.

void SetFormColor(QWidget& form, const PropertySetting& setting) {
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(AsSystemColor(setting)));
    form.setPalette(palette);
}
void SetOldCreateOrder(QWidget&, const PropertySetting& setting) {
    // The form handles neither its creation nor its destruction event, so
    // their order changes nothing.
    AsBoolean(setting);
}
void SetPixelsPerInch(QWidget&, const PropertySetting& setting) {
    setting.deferred.pixelsPerInch = AsIntegerWithin(setting, 1, kMaxPixels, "a density");
}
void SetTextHeight(QWidget&, const PropertySetting& setting) {
    setting.deferred.textHeight =
        AsIntegerWithin(setting, 1, kMaxPixels, "a text height in pixels");
}

constexpr std::array<Property<QWidget>, 4> kFormProperties = {{
    {"Color", SetFormColor},
    {"OldCreateOrder", SetOldCreateOrder},
    {"PixelsPerInch", SetPixelsPerInch},
    {"TextHeight", SetTextHeight},
}};

// The caption, through the form's own way of setting it.
void SetFormCaption(TForm& form, const PropertySetting& setting) {
    form.SetCaption(AsString(setting));
}

constexpr std::array<Property<TForm>, 1> kFormCaption = {{
    {"Caption", SetFormCaption},
}};

// The controls' own.

template <class Control>
void SetTabOrder(Control&, const PropertySetting& setting) {
    setting.deferred.tabOrder = AsInteger(setting);
}

void SetLabelCaption(TLabel& label, const PropertySetting& setting) {
    // Not measured yet: the label's font comes at the end of reading, and
    // measuring in the default one first would load that font for nothing.
    label.SetCaption(AsString(setting));
}
void SetFocusControl(TLabel& label, const PropertySetting& setting) {
    AsIdentifier(setting, "the name of a control");
    setting.deferred.caption = &label;
    setting.deferred.focusControl = &setting.property;
}

void SetButtonCaption(TButton& button, const PropertySetting& setting) {
    button.SetCaption(AsString(setting));
}
void SetOnClick(TButton& button, const PropertySetting& setting) {
    const std::string& name = AsIdentifier(setting, "the name of a handler");
    TNotifyEvent handler = setting.published.FindMethod(name);
    if (!handler) {
        setting.Reject("the form has no handler " + name);
    }
    button.OnClick = std::move(handler);
}

constexpr std::array<Property<TLabel>, 2> kLabelProperties = {{
    {"Caption", SetLabelCaption},
    {"FocusControl", SetFocusControl},
}};
constexpr std::array<Property<TEdit>, 1> kEditProperties = {{
    {"TabOrder", SetTabOrder<TEdit>},
}};
constexpr std::array<Property<TButton>, 3> kButtonProperties = {{
    {"Caption", SetButtonCaption},
    {"TabOrder", SetTabOrder<TButton>},
    {"OnClick", SetOnClick},
}};

template <class Object>
bool SetFrom(std::span<const Property<Object>> properties, Object& object,
             const PropertySetting& setting) {
    for (const Property<Object>& property : properties) {
        if (property.name == setting.property.name) {
            property.set(object, setting);
            return true;
        }
    }
    return false;
}

// An object of class Object with the properties of every object, those of
// its kind (form or control) and its own.
template <class Object>
class TypedObject final : public ReadableObject {
public:
    TypedObject(Object& object, std::span<const Property<QWidget>> kind,
                std::span<const Property<Object>> own)
        : object_(object), kind_(kind), own_(own) {}

    QWidget& Widget() override { return object_; }
    TObject& Component() override { return object_; }

    bool Set(const PropertySetting& setting) override {
        return SetFrom<QWidget>(kObjectProperties, object_, setting) ||
               SetFrom<QWidget>(kind_, object_, setting) || SetFrom<Object>(own_, object_, setting);
    }

private:
    Object& object_;
    std::span<const Property<QWidget>> kind_;
    std::span<const Property<Object>> own_;
};

template <class Control, std::size_t Count>
std::unique_ptr<ReadableObject> Create(QWidget& parent,
                                       const std::array<Property<Control>, Count>& own) {
    auto* control = new Control(&parent);  // owned by its parent, the form
    return std::make_unique<TypedObject<Control>>(*control, kControlProperties, own);
}

const std::array<ControlClass, 3> kControlClasses = {{
    {TLabel::ClassName, [](QWidget& parent) { return Create<TLabel>(parent, kLabelProperties); }},
    {TEdit::ClassName, [](QWidget& parent) { return Create<TEdit>(parent, kEditProperties); }},
    {TButton::ClassName,
     [](QWidget& parent) { return Create<TButton>(parent, kButtonProperties); }},
}};

}  // namespace

const ControlClass* FindControlClass(std::string_view name) {
    for (const ControlClass& controlClass : kControlClasses) {
        if (controlClass.name == name) {
            return &controlClass;
        }
    }
    return nullptr;
}

std::unique_ptr<ReadableObject> ReadableForm(TForm& form) {
    return std::make_unique<TypedObject<TForm>>(form, kFormProperties, kFormCaption);
}

}  // namespace forms
