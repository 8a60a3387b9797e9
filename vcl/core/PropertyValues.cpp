// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "PropertyValues.h"

#include "EReadError.h"

namespace forms {

// Turns one property value of a form definition into a checked C++ value. The converters test the
// value's kind before they look at its content, and a mismatch ends in Reject, which reports the
// property's own line rather than the object's. Reject never returns, so the code after a check
// may rely on it. The string converters return references into the definition, which must outlive
// them.
void PropertyPlace::Reject(std::string_view what) const {
    throw DefinitionError({resource, property.line, object.name, property.name}, what);
}

int AsInteger(const PropertyPlace& place) {
    if (place.Value().kind != FormValue::Kind::Integer) {
        place.Reject("expected a whole number");
    }
    return place.Value().integer;
}

// Both bounds are allowed: from 0 to 10, 10 passes and 11 is rejected. AsInteger has already
// turned away other kinds of value.
int AsIntegerWithin(const PropertyPlace& place, int lowest, int highest, std::string_view what) {
    const int number = AsInteger(place);
    if (number < lowest || number > highest) {
        place.Reject("expected " + std::string(what) + ", from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", not " + std::to_string(number));
    }
    return number;
}

const std::string& AsString(const PropertyPlace& place) {
    if (place.Value().kind != FormValue::Kind::String) {
        place.Reject("expected a quoted text");
    }
    return place.Value().text;
}

// A boolean is stored as an identifier and compared by exact case, so true is rejected, and so is
// a quoted 'True'.
bool AsBoolean(const PropertyPlace& place) {
    const FormValue& value = place.Value();
    if (value.kind != FormValue::Kind::Identifier ||
        (value.text != "True" && value.text != "False")) {
        place.Reject("expected True or False");
    }
    return value.text == "True";
}

const std::string& AsIdentifier(const PropertyPlace& place, std::string_view what) {
    if (place.Value().kind != FormValue::Kind::Identifier) {
        place.Reject("expected " + std::string(what));
    }
    return place.Value().text;
}

FontCharset AsFontCharset(const PropertyPlace& place) {
    const FormValue& value = place.Value();
    if (value.kind == FormValue::Kind::Identifier) {
        if (value.text == "DEFAULT_CHARSET") {
            return FontCharset::Default;
        }
        if (value.text == "ANSI_CHARSET") {
            return FontCharset::Ansi;
        }
        if (value.text == "RUSSIAN_CHARSET") {
            return FontCharset::Russian;
        }
    }
    // Another kind of value and an unknown name both end here; no return is needed, as Reject
    // throws.
    place.Reject("expected DEFAULT_CHARSET, ANSI_CHARSET or RUSSIAN_CHARSET");
}

FontStyle AsFontStyle(const PropertyPlace& place) {
    if (place.Value().kind != FormValue::Kind::Set) {
        place.Reject("expected a set of fsBold, fsItalic, fsUnderline, fsStrikeOut");
    }
    // An empty set leaves all four flags false, and a repeated item just sets its flag again.
    FontStyle style;
    for (const std::string& item : place.Value().items) {
        if (item == "fsBold") {
            style.bold = true;
        } else if (item == "fsItalic") {
            style.italic = true;
        } else if (item == "fsUnderline") {
            style.underline = true;
        } else if (item == "fsStrikeOut") {
            style.strikeOut = true;
        } else {
            place.Reject("unknown font style " + item);
        }
    }
    return style;
}

SystemColour AsSystemColour(const PropertyPlace& place) {
    const std::string& name = AsIdentifier(place, "a system colour: clBtnFace or clWindowText");
    if (name == "clBtnFace") {
        return SystemColour::BtnFace;
    }
    // Past this check the name can only be clWindowText.
    if (name != "clWindowText") {
        place.Reject("expected a system colour: clBtnFace or clWindowText");
    }
    return SystemColour::WindowText;
}

}  // namespace forms
