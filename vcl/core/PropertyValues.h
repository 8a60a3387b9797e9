// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "FormDefinition.h"

// The values a form definition's properties may take, as every backend's
// reader checks them: each check returns the value or throws EReadError in
// the form "RESOURCE:LINE: Object.Property: what is wrong".
namespace forms {

// The largest coordinate and size in pixels that a definition may give: what
// the X protocol and Windows' dialog units can place and size, and more than
// any screen shows.
inline constexpr int kMaxPixels = 32767;

// One property of an object of a definition, and where it stands.
struct PropertyPlace {
    std::string_view resource;
    const FormObject& object;
    const FormProperty& property;

    const FormValue& Value() const { return property.value; }
    [[noreturn]] void Reject(std::string_view what) const;
};

int AsInteger(const PropertyPlace& place);
// A whole number from `lowest` to `highest`; `what` names it in the message.
int AsIntegerWithin(const PropertyPlace& place, int lowest, int highest, std::string_view what);
const std::string& AsString(const PropertyPlace& place);
bool AsBoolean(const PropertyPlace& place);
// An identifier; `what` names what is expected in the message.
const std::string& AsIdentifier(const PropertyPlace& place, std::string_view what);

// Font.Charset's values. A backend whose fonts cover every script chooses
// nothing by them.
enum class FontCharset { Default, Ansi, Russian };
FontCharset AsFontCharset(const PropertyPlace& place);

// Font.Style's set.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};
FontStyle AsFontStyle(const PropertyPlace& place);

// The system colours a definition may name.
enum class SystemColour { BtnFace, WindowText };
SystemColour AsSystemColour(const PropertyPlace& place);

}  // namespace forms
