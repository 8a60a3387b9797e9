// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A form definition as text, read into its tree of objects without giving
// meaning to any name. The text is UTF-8:
//
//   object     = "object" name ":" class { property } { object } "end"
//   property   = name { "." name } "=" value
//   value      = integer | string | identifier | set
//   integer    = [ "-" ] digit { digit }
//   string     = "'" { char | "''" } "'"          ('' stands for one quote)
//   set        = "[" [ identifier { "," identifier } ] "]"
//
// Names and identifiers are letters, digits and "_", not starting with a
// digit. Line ends separate nothing but tokens.
struct FormValue {
    enum class Kind { Integer, String, Identifier, Set };

    Kind kind = Kind::Integer;
    std::int32_t integer = 0;
    std::string text;                // a string's content or an identifier
    std::vector<std::string> items;  // a set's identifiers
};

struct FormProperty {
    std::string name;  // dotted, such as "Font.Height"
    FormValue value;
    int line = 0;
};

struct FormObject {
    std::string name;
    std::string className;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;  // in order of creation
    int line = 0;
};

// Reads the one object that `text` holds. Where the text breaks the grammar
// it throws EReadError as "SOURCE:LINE: Object.Property: what is wrong",
// naming the object and property being read as far as they are known.
FormObject ParseFormDefinition(std::string_view text, std::string_view source);

}  // namespace forms
