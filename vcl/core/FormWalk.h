// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormDefinition.h"
#include "PropertyValues.h"
#include "TNotifyEvent.h"

class Published;
class TObject;

// The reading of a form definition that every backend shares: the form's and
// each control's properties checked and taken, the controls made by their
// classes, stored in the published fields of their names and bound to the
// published handlers their events name, each caption's FocusControl bound to
// the control it names. A backend makes the objects and sets on them what
// only it can (FormMaker, MadeObject); the layout, the fonts and the tab
// order come back to it as numbers (WalkForm), to lay out for its display.
namespace forms {

// A rectangle as a definition stores it: the top left corner and the size.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A font as the definition gives it: the character height in pixels at the
// form's PixelsPerInch, negative as stored; the name in UTF-8.
struct DefinedFont {
    int height = -11;
    std::string name = "MS Sans Serif";
    FontCharset charset = FontCharset::Default;
    std::optional<SystemColour> colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// What a definition says of one object's place, font and focus, which a
// backend lays out only once the whole form is read.
struct DefinedLayout {
    Bounds bounds;
    DefinedFont font;
    bool ownFont = false;  // the object's own font, not its parent's
    std::optional<int> tabOrder;
};

// One object that a backend made: the layer's object, which a published
// field receives, and what the reading sets on it that it cannot keep as a
// number. The reading calls only what the object's class takes.
class MadeObject {
public:
    MadeObject() = default;
    MadeObject(const MadeObject&) = delete;
    MadeObject& operator=(const MadeObject&) = delete;
    virtual ~MadeObject() = default;

    virtual TObject& Object() = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    virtual void SetColour(SystemColour colour) = 0;
    virtual void SetAccessibleName(std::string_view name) = 0;
    virtual void SetOnClick(TNotifyEvent handler) = 0;
    // This caption stands for `control`, which takes the focus.
    virtual void SetFocusControl(MadeObject& control) = 0;
};

// A backend's side of one reading: the form and its controls, made as the
// definition names them.
class FormMaker {
public:
    FormMaker() = default;
    FormMaker(const FormMaker&) = delete;
    FormMaker& operator=(const FormMaker&) = delete;
    virtual ~FormMaker() = default;

    // The form itself, which the definition names `name`.
    virtual MadeObject& Form(std::string_view name) = 0;
    // The form's own properties are read, before the first control is made.
    virtual void FormRead(const DefinedLayout& /*form*/) {}
    // A new control of `className` named `name`, a child of the form, which
    // owns it; nullptr for a class the backend makes no control of.
    virtual std::unique_ptr<MadeObject> MakeControl(std::string_view className,
                                                    std::string_view name) = 0;
};

// One control as read, in the order of creation.
struct ReadControl {
    std::string name;
    std::string_view className;
    std::unique_ptr<MadeObject> made;
    DefinedLayout layout;
};

// What reading leaves to the backend.
struct ReadResult {
    DefinedLayout form;
    // The display the layout was made for, where the definition says.
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
    std::vector<ReadControl> controls;
    // The controls that Tab visits, in its order: by TabOrder, ties in the
    // order of creation.
    std::vector<const ReadControl*> tabOrder;
};

// Reads `definition`, which `resource` holds, into the objects `maker`
// makes. `className` is the form's own class, which the definition must
// name. A control's font starts as a copy of the form's.
//
// A number must be one a window can use: coordinates from -32767 to 32767
// pixels, sizes and character heights up to 32767 pixels, sizes not
// negative.
//
// Throws EReadError, in the form "RESOURCE:LINE: Object.Property: what is
// wrong", for a class, property, value, field or handler that is not known,
// for a number out of range, for a FocusControl that names no control that
// takes the focus, and for a published field that no object fills.
ReadResult WalkForm(FormMaker& maker, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published);

}  // namespace forms
