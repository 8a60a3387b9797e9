// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DefinitionText.h"
#include "EReadError.h"
#include "FormDefinition.h"

using forms::FormObject;
using forms::FormProperty;
using forms::FormValue;
using forms::ParseFormDefinition;

namespace {

// Parses form definitions held in string literals and checks the resulting tree, or the position
// and wording of the error. ParseFormDefinition turns text into nested FormObject values, whose
// properties carry a name, a line and a FormValue, and whose kind tells which of integer, text or
// items to read. The valid cases look properties up through PropertyOf, which returns the first of
// that name by reference into the tree, so the tree must outlive the result, and which throws when
// there is none. The broken cases expect an EReadError that starts with source, line, object and
// property.
const FormProperty& PropertyOf(const FormObject& object, std::string_view name) {
    for (const FormProperty& property : object.properties) {
        if (property.name == name) {
            return property;
        }
    }
    throw std::runtime_error("no property " + std::string(name) + " in " + object.name);
}

// One text holds each kind of value along with two levels of nesting, so that a value read too far
// or too short also upsets what follows it.
TEST(ParseFormDefinition, ReadsTheTreeOfObjects) {
    constexpr std::string_view kText =
        "object Form1: TForm1\n"
        "  Left = 302\n"
        "  Top = -8\n"
        "  Tag = -2147483648\n"
        "  Width = 2147483647\n"
        "  Caption = 'Сумматор'\n"
        "  Hint = 'It''s ''quoted'''\n"
        "  Empty = ''\n"
        "  Font.Height = -16\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  Anchors = []\n"
        "  Color = clBtnFace\n"
        "  object Panel1: TPanel\n"
        "    object Edit1: TEdit\n"
        "      TabOrder = 0\n"
        "    end\n"
        "  end\n"
        "  object Button_2: TButton\n"
        "    OnClick = Button2Click\n"
        "  end\n"
        "end\n";
    // The second argument names the source for error messages; the text itself comes from the
    // first.
    const FormObject root = ParseFormDefinition(kText, "test.form");

    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    // Lines count from 1.
    EXPECT_EQ(root.line, 1);

    // Properties keep the order of the text. A dotted name such as Font.Height stays one property
    // with the dot in its name and does not become an object of its own.
    std::vector<std::string> names;
    for (const FormProperty& property : root.properties) {
        names.push_back(property.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Left", "Top", "Tag", "Width", "Caption", "Hint", "Empty",
                                        "Font.Height", "Font.Style", "Anchors", "Color"}));

    // The two ends of the 32-bit range are included because the minus has to be taken into account
    // before the range check: 2147483648 is valid only as a negative number.
    struct IntegerRow {
        std::string_view property;
        std::int32_t value;
    };
    for (const IntegerRow& row : std::vector<IntegerRow>{{"Left", 302},
                                                         {"Top", -8},
                                                         {"Tag", -2147483647 - 1},
                                                         {"Width", 2147483647},
                                                         {"Font.Height", -16}}) {
        SCOPED_TRACE(row.property);
        const FormValue& value = PropertyOf(root, row.property).value;
        EXPECT_EQ(value.kind, FormValue::Kind::Integer);
        EXPECT_EQ(value.integer, row.value);
    }

    // Strings and identifiers both put their characters in text, so only kind tells 'clBtnFace' in
    // quotes from a bare clBtnFace. Inside a string two quotes stand for one, and the three that
    // end Hint are one such pair and the closing quote.
    struct TextRow {
        std::string_view property;
        FormValue::Kind kind;
        std::string_view text;
    };
    for (const TextRow& row :
         std::vector<TextRow>{{"Caption", FormValue::Kind::String, "Сумматор"},
                              {"Hint", FormValue::Kind::String, "It's 'quoted'"},
                              {"Empty", FormValue::Kind::String, ""},
                              {"Color", FormValue::Kind::Identifier, "clBtnFace"}}) {
        SCOPED_TRACE(row.property);
        const FormValue& value = PropertyOf(root, row.property).value;
        EXPECT_EQ(value.kind, row.kind);
        EXPECT_EQ(value.text, row.text);
    }

    const FormValue& style = PropertyOf(root, "Font.Style").value;
    EXPECT_EQ(style.kind, FormValue::Kind::Set);
    EXPECT_EQ(style.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
    // Empty brackets still make a Set, so a property set to nothing differs from one that is
    // absent.
    const FormValue& anchors = PropertyOf(root, "Anchors").value;
    EXPECT_EQ(anchors.kind, FormValue::Kind::Set);
    EXPECT_TRUE(anchors.items.empty());
    // A property records its own line, here 6, and not the line of the object that holds it.
    EXPECT_EQ(PropertyOf(root, "Caption").line, LineOf(kText, "Caption"));

    // This has to be an ASSERT: the indexing below would be undefined with fewer children.
    ASSERT_EQ(root.children.size(), 2U);
    const FormObject& panel = root.children[0];
    EXPECT_EQ(panel.name, "Panel1");
    EXPECT_EQ(panel.className, "TPanel");
    EXPECT_EQ(panel.line, LineOf(kText, "object Panel1"));
    // TabOrder belongs to Edit1, so it must not turn up on the panel around it.
    EXPECT_TRUE(panel.properties.empty());
    ASSERT_EQ(panel.children.size(), 1U);
    EXPECT_EQ(panel.children[0].name, "Edit1");
    EXPECT_EQ(panel.children[0].className, "TEdit");
    EXPECT_EQ(PropertyOf(panel.children[0], "TabOrder").value.integer, 0);

    const FormObject& button = root.children[1];
    EXPECT_EQ(button.name, "Button_2");
    EXPECT_EQ(button.line, LineOf(kText, "object Button_2"));
    // The parser takes a handler's name as a plain identifier and does not look for a method
    // behind it.
    EXPECT_EQ(PropertyOf(button, "OnClick").value.kind, FormValue::Kind::Identifier);
    EXPECT_EQ(PropertyOf(button, "OnClick").value.text, "Button2Click");
}

TEST(ParseFormDefinition, AcceptsAnyLayoutOfBlanksAndLineEnds) {
    const FormObject root = ParseFormDefinition(
        "\r\n\tobject  A :TA\r\n X=1 Y = [ a ,b ] object B: TB end end  \n", "s");
    EXPECT_EQ(root.name, "A");
    ASSERT_EQ(root.properties.size(), 2U);
    EXPECT_EQ(root.properties[1].value.items, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(root.children.size(), 1U);
    EXPECT_EQ(root.children[0].line, 3);
}

// The line is where the fault shows, which can be later than where it was made.
struct SyntaxErrorRow {
    std::string_view name;
    std::string_view text;
    int line;
    // The object and property being read, as far as they are known.
    std::string_view where;
};

TEST(ParseFormDefinition, RejectsBrokenSyntaxNamingSourceLineObjectAndProperty) {
    const std::vector<SyntaxErrorRow> rows = {
        {"missing end", "object A: TA\n  Left = 1\n  object B: TB\n  end", 4, "A: "},
        {"missing end of a child", "object A: TA\n  object B: TB\n    Left = 1\nend", 4, "A: "},
        {"unterminated string", "object A: TA\n  Caption = 'open\nend", 2, "A.Caption: "},
        {"a string across lines", "object A: TA\n  Caption = 'one\ntwo'\nend", 2, "A.Caption: "},
        {"unterminated string at the end of the text", "object A: TA\n  Caption = 'x''", 2,
         "A.Caption: "},
        {"no value", "object A: TA\n  Left =\n  Top = 1\nend", 3, "A: "},
        {"a value of no kind", "object A: TA\n  Left = @\nend", 2, "A.Left: "},
        {"a plus sign", "object A: TA\n  Left = +5\nend", 2, "A.Left: "},
        {"a lone minus", "object A: TA\n  Left = -\nend", 2, "A.Left: "},
        {"letters after digits", "object A: TA\n  Left = 12ab\nend", 2, "A.Left: "},
        {"no equals sign", "object A: TA\n  Left 1\nend", 2, "A.Left: "},
        {"a name after a dot missing", "object A: TA\n  Font. = 1\nend", 2, "A: "},
        {"an unclosed set", "object A: TA\n  Style = [a, b\nend", 3, "A.Style: "},
        {"a set of numbers", "object A: TA\n  Style = [1]\nend", 2, "A.Style: "},
        {"text after end", "object A: TA\nend\nobject B: TB\nend", 3, ""},
        {"property after a child object", "object A: TA\n  object B: TB\n  end\n  Left = 1\nend", 4,
         "A: "},
        {"integer above 32 bits", "object A: TA\n  Left = 2147483648\nend", 2, "A.Left: "},
        {"integer below 32 bits", "object A: TA\n  Left = -2147483649\nend", 2, "A.Left: "},
        {"no class", "object A\nend", 2, "A: "},
        {"not an object", "thing A: TA\nend", 1, ""},
        {"empty text", "", 1, ""},
    };
    for (const SyntaxErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ParseFormDefinition(row.text, "broken.form");
            // This does not stop the test, so the remaining rows are still tried.
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& error) {
            // Only the start of the message is fixed; the words that describe the fault may change
            // freely.
            const std::string where =
                "broken.form:" + std::to_string(row.line) + ": " + std::string(row.where);
            EXPECT_EQ(error.Message().substr(0, where.size()), where) << error.Message();
            // A message made of the position alone would pass the comparison above.
            EXPECT_GT(error.Message().size(), where.size()) << "says nothing of the fault";
            // A further ": " would mean a longer path than the row allows. It matters most where
            // the path is empty: "broken.form:1: A: ..." would match the expected start
            // "broken.form:1: " and is caught only here.
            EXPECT_EQ(error.Message().find(": ", where.size()), std::string::npos)
                << error.Message() << "\nnames more than the object and property";
        }
    }
}

}  // namespace
