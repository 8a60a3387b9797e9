// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormWalk.h"

#include <algorithm>
#include <array>
#include <span>

#include "EReadError.h"
#include "Published.h"

namespace forms {

namespace {

// One object being read: what its properties set.
struct ObjectReading {
    // References, so both targets must stay where they are while properties are set. The layout is
    // the one inside the ReadResult, which the setters thus fill directly.
    MadeObject& made;
    DefinedLayout& layout;
    const Published& published;
    // A caption's FocusControl, bound once every control exists.
    const FormProperty* focusControl = nullptr;
    // The form's alone.
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
};

// A property of a class, set by a function that checks its value.
struct Property {
    std::string_view name;
    // A plain function pointer keeps the tables below constexpr; whatever a setter changes is
    // reached through its two arguments.
    void (*set)(const PropertyPlace& place, ObjectReading& object);
};

// What every object has, the form included.

void SetLeft(const PropertyPlace& place, ObjectReading& object) {
    object.layout.bounds.left =
        AsIntegerWithin(place, -kMaxPixels, kMaxPixels, "a coordinate in pixels");
}
void SetTop(const PropertyPlace& place, ObjectReading& object) {
    object.layout.bounds.top =
        AsIntegerWithin(place, -kMaxPixels, kMaxPixels, "a coordinate in pixels");
}
void SetWidth(const PropertyPlace& place, ObjectReading& object) {
    object.layout.bounds.width = AsIntegerWithin(place, 0, kMaxPixels, "a width in pixels");
}
void SetHeight(const PropertyPlace& place, ObjectReading& object) {
    object.layout.bounds.height = AsIntegerWithin(place, 0, kMaxPixels, "a height in pixels");
}

void SetFontCharset(const PropertyPlace& place, ObjectReading& object) {
    object.layout.font.charset = AsFontCharset(place);
    object.layout.ownFont = true;
}
void SetFontColor(const PropertyPlace& place, ObjectReading& object) {
    object.layout.font.colour = AsSystemColour(place);
    object.layout.ownFont = true;
}
void SetFontHeight(const PropertyPlace& place, ObjectReading& object) {
    // Zero and positive heights are refused, so a height read here is from -kMaxPixels to -1.
    object.layout.font.height =
        AsIntegerWithin(place, -kMaxPixels, -1, "a negative character height in pixels");
    object.layout.ownFont = true;
}
void SetFontName(const PropertyPlace& place, ObjectReading& object) {
    object.layout.font.name = AsString(place);
    object.layout.ownFont = true;
}
void SetFontStyle(const PropertyPlace& place, ObjectReading& object) {
    const FontStyle style = AsFontStyle(place);
    DefinedFont& font = object.layout.font;
    // The four flags are replaced together: a control's style takes the place of the one copied
    // from the form and does not add to it.
    font.bold = style.bold;
    font.italic = style.italic;
    font.underline = style.underline;
    font.strikeOut = style.strikeOut;
    object.layout.ownFont = true;
}

// Tried first for the form and for controls alike, so a name listed here hides the same name in a
// later table.
constexpr std::array<Property, 9> kObjectProperties = {{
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

void SetParentFont(const PropertyPlace& place, ObjectReading& object) {
    // Writes the same flag as the Font setters, and properties are applied in the order of the
    // text, so the last one decides. ParentFont = True after Font.Name leaves the name stored but
    // the flag false.
    object.layout.ownFont = !AsBoolean(place);
}
void SetAccessibleName(const PropertyPlace& place, ObjectReading& object) {
    object.made.SetAccessibleName(AsString(place));
}

constexpr std::array<Property, 2> kControlProperties = {{
    {"ParentFont", SetParentFont},
    {"AccessibleName", SetAccessibleName},
}};

// The form's own, and the controls'.

void SetCaption(const PropertyPlace& place, ObjectReading& object) {
    object.made.SetCaption(AsString(place));
}
void SetColor(const PropertyPlace& place, ObjectReading& object) {
    object.made.SetColour(AsSystemColour(place));
}
void SetOldCreateOrder(const PropertyPlace& place, ObjectReading&) {
    // The form handles neither its creation nor its destruction event, so
    // their order changes nothing.
    AsBoolean(place);
}
void SetPixelsPerInch(const PropertyPlace& place, ObjectReading& object) {
    // Found only through the form's table; for a control the value stays empty.
    object.pixelsPerInch = AsIntegerWithin(place, 1, kMaxPixels, "a density");
}
void SetTextHeight(const PropertyPlace& place, ObjectReading& object) {
    object.textHeight = AsIntegerWithin(place, 1, kMaxPixels, "a text height in pixels");
}
void SetTabOrder(const PropertyPlace& place, ObjectReading& object) {
    object.layout.tabOrder = AsInteger(place);
}
void SetFocusControl(const PropertyPlace& place, ObjectReading& object) {
    // Checks just the kind of value here. The control it names may come later in the definition,
    // so the name is looked up in BindCaptions.
    AsIdentifier(place, "the name of a control");
    // Points into the definition's tree, which must stay unchanged until the captions are bound.
    object.focusControl = &place.property;
}
void SetOnClick(const PropertyPlace& place, ObjectReading& object) {
    const std::string& name = AsIdentifier(place, "the name of a handler");
    // Looked up while reading, so an unknown handler stops the form from loading instead of
    // showing at the first click.
    TNotifyEvent handler = object.published.FindMethod(name);
    if (!handler) {
        place.Reject("the form has no handler " + name);
    }
    object.made.SetOnClick(std::move(handler));
}

constexpr std::array<Property, 5> kFormProperties = {{
    {"Caption", SetCaption},
    {"Color", SetColor},
    {"OldCreateOrder", SetOldCreateOrder},
    {"PixelsPerInch", SetPixelsPerInch},
    {"TextHeight", SetTextHeight},
}};
// Has no TabOrder, so a label that gives one is refused and labels never enter the tab order.
constexpr std::array<Property, 2> kLabelProperties = {{
    {"Caption", SetCaption},
    {"FocusControl", SetFocusControl},
}};
constexpr std::array<Property, 1> kEditProperties = {{
    {"TabOrder", SetTabOrder},
}};
constexpr std::array<Property, 3> kButtonProperties = {{
    {"Caption", SetCaption},
    {"TabOrder", SetTabOrder},
    {"OnClick", SetOnClick},
}};

// The classes of control a definition may name, the same on every backend.
struct ControlClass {
    std::string_view name;
    std::span<const Property> own;
    bool takesFocus;
};

// The names are string literals, so the className views that each ReadControl takes from here stay
// valid after the walk.
constexpr std::array<ControlClass, 3> kControlClasses = {{
    {"TLabel", kLabelProperties, false},
    {"TEdit", kEditProperties, true},
    {"TButton", kButtonProperties, true},
}};

const ControlClass* FindControlClass(std::string_view name) {
    const auto found = std::ranges::find(kControlClasses, name, &ControlClass::name);
    return found == kControlClasses.end() ? nullptr : &*found;
}

// False means only that the table lacks the name, which lets the caller try the next table. A
// known name with a bad value throws from its setter.
bool SetFrom(std::span<const Property> properties, const PropertyPlace& place,
             ObjectReading& object) {
    const auto found = std::ranges::find(properties, place.property.name, &Property::name);
    if (found == properties.end()) {
        return false;
    }
    found->set(place, object);
    return true;
}

// One control being read, until the captions are bound.
struct PendingCaption {
    const FormObject* definition;
    const FormProperty* focusControl;
    // The MadeObject lies on the heap under a unique_ptr, so this pointer holds even when its
    // ReadControl is moved.
    MadeObject* caption;
};

// One reading of a definition, phase by phase.
class Walk {
public:
    // Keeps references and a view, no copies: the maker, the definition, the resource name and the
    // published members must outlive the walk.
    Walk(FormMaker& maker, const FormObject& definition, std::string_view resource,
         const Published& published)
        : maker_(maker), definition_(definition), resource_(resource), published_(published) {}

    void ReadFormProperties(std::string_view className);
    void CreateControls();
    void CheckFields() const;
    void BindCaptions();
    ReadResult Result();

private:
    [[noreturn]] void Reject(const FormObject& object, std::string_view what) const {
        throw DefinitionError({resource_, object.line, object.name, {}}, what);
    }
    void ApplyProperties(ObjectReading& object, const FormObject& definition,
                         std::string_view className, std::span<const Property> kind,
                         std::span<const Property> own) const;
    void CreateControl(const FormObject& definition);
    ReadControl* FindControl(std::string_view name);

    FormMaker& maker_;
    const FormObject& definition_;
    std::string_view resource_;
    const Published& published_;
    ReadResult result_;
    std::vector<PendingCaption> captions_;
};

// Goes through the properties in the order of the text and tries the three tables in turn for
// each. A property given twice is set twice, and the later value stays.
void Walk::ApplyProperties(ObjectReading& object, const FormObject& definition,
                           std::string_view className, std::span<const Property> kind,
                           std::span<const Property> own) const {
    for (const FormProperty& property : definition.properties) {
        const PropertyPlace place{resource_, definition, property};
        if (!SetFrom(kObjectProperties, place, object) && !SetFrom(kind, place, object) &&
            !SetFrom(own, place, object)) {
            place.Reject(std::string(className) + " has no property " + property.name);
        }
    }
}

void Walk::ReadFormProperties(std::string_view className) {
    // Checked before the maker is asked for the form, so a definition of another class touches no
    // object.
    if (definition_.className != className) {
        Reject(definition_, "the definition is of " + definition_.className + ", not of " +
                                std::string(className));
    }
    ObjectReading form{maker_.Form(definition_.name), result_.form, published_, nullptr, {}, {}};
    ApplyProperties(form, definition_, className, {}, kFormProperties);
    result_.pixelsPerInch = form.pixelsPerInch;
    result_.textHeight = form.textHeight;
    // Comes after the form's last property, when its font is final; the controls made next copy
    // that font.
    maker_.FormRead(result_.form);
}

ReadControl* Walk::FindControl(std::string_view name) {
    const auto found = std::ranges::find(result_.controls, name, &ReadControl::name);
    return found == result_.controls.end() ? nullptr : &*found;
}

// Checks the name, class, children and field before any property is applied, so a fault in the
// object itself is told ahead of one in its values.
void Walk::CreateControl(const FormObject& definition) {
    if (FindControl(definition.name) != nullptr) {
        Reject(definition, "a second object named " + definition.name);
    }
    const ControlClass* controlClass = FindControlClass(definition.className);
    std::unique_ptr<MadeObject> made;
    // Two cases end as an unknown class: a name missing from the table, for which the maker is not
    // asked, and a class for which the maker returns nullptr.
    if (controlClass != nullptr) {
        made = maker_.MakeControl(controlClass->name, definition.name);
    }
    if (made == nullptr) {
        Reject(definition, "unknown class " + definition.className);
    }
    if (!definition.children.empty()) {
        Reject(definition, "a " + definition.className + " holds no other objects");
    }
    const Published::FieldSlot* field = published_.FindField(definition.name);
    if (field == nullptr) {
        Reject(definition, "the form has no field " + definition.name);
    }
    // The field receives the object's address before the unique_ptr moves into the result. Moving
    // the pointer does not move the object, so the address stays right.
    if (!field->assign(&made->Object())) {
        Reject(definition, "the field " + definition.name + " is a " +
                               std::string(field->className) + ", not a " + definition.className);
    }
    ReadControl& control = result_.controls.emplace_back(
        ReadControl{definition.name, controlClass->name, std::move(made), {}});
    // A control that leaves its parent's font starts from a copy of it.
    control.layout.font = result_.form.font;
    ObjectReading object{*control.made, control.layout, published_, nullptr, {}, {}};
    ApplyProperties(object, definition, controlClass->name, kControlProperties, controlClass->own);
    // Queued and not bound now, because the control named may not exist yet.
    if (object.focusControl != nullptr) {
        captions_.push_back({&definition, object.focusControl, control.made.get()});
    }
}

void Walk::CreateControls() {
    // Each child adds one control at most, so the vector does not grow again while controls are
    // made.
    result_.controls.reserve(definition_.children.size());
    for (const FormObject& child : definition_.children) {
        CreateControl(child);
    }
}

// The other half of the match between fields and objects: CreateControl refuses an object without
// a field, and this refuses a field without an object. It must run after the last control is made,
// and its error carries the form's line because no object is there to name.
void Walk::CheckFields() const {
    for (const Published::FieldSlot& field : published_.Fields()) {
        const bool filled = std::ranges::any_of(
            result_.controls, [&field](const ReadControl& c) { return c.name == field.name; });
        if (!filled) {
            Reject(definition_, "no object for the field " + field.name);
        }
    }
}

void Walk::BindCaptions() {
    for (const PendingCaption& pending : captions_) {
        // Rebuilt from the stored pointers, so that an error gives the line and name of the
        // FocusControl property.
        const PropertyPlace place{resource_, *pending.definition, *pending.focusControl};
        const std::string& name = place.Value().text;
        ReadControl* target = FindControl(name);
        if (target == nullptr) {
            place.Reject("the form has no control " + name);
        }
        // The class is found here without a null test because target->className was taken from the
        // same table.
        if (!FindControlClass(target->className)->takesFocus) {
            place.Reject(name + " takes no focus");
        }
        pending.caption->SetFocusControl(*target->made);
    }
}

ReadResult Walk::Result() {
    for (const ReadControl& control : result_.controls) {
        // A control without a TabOrder is left out of the list and gets no default place.
        if (control.layout.tabOrder) {
            result_.tabOrder.push_back(&control);
        }
    }
    // Stable, so that equal numbers keep the order of creation: A with 2, B with 0 and C with 2
    // come out as B, A, C.
    std::ranges::stable_sort(result_.tabOrder, {},
                             [](const ReadControl* c) { return *c->layout.tabOrder; });
    // The list holds pointers into result_.controls. Moving a vector hands over its storage, so
    // they stay valid in the result; adding or removing controls later could break them. The walk
    // is spent after this.
    return std::move(result_);
}

}  // namespace

// The order of the phases matters. The form comes first because controls copy its font, then all
// controls are made, and only then can fields be checked for gaps and captions bound to controls
// that stand after them. A fault in any phase throws, and the later phases do not run.
ReadResult WalkForm(FormMaker& maker, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published) {
    Walk walk(maker, definition, resource, published);
    walk.ReadFormProperties(className);
    walk.CreateControls();
    walk.CheckFields();
    walk.BindCaptions();
    return walk.Result();
}

}  // namespace forms
