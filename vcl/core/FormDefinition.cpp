// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormDefinition.h"

#include <charconv>

#include "EReadError.h"

namespace forms {

namespace {

// Turns the text of a form definition into a tree of objects by recursive descent, with no
// separate pass for tokens. The reading methods share one position, one line count and the names
// of the object and property being read, which Fail puts into its message. Looking ahead skips
// blanks and leaves the position on the next token; reading then moves it past what was taken. The
// first fault throws, so a caller gets a whole tree or none.
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Holds views of the text and the source name, so both must outlive it. One parser reads one
// document, as the position is left at the end.
class Parser {
public:
    Parser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    FormObject ReadDocument() {
        FormObject root = ReadObject();
        SkipBlanks();
        if (pos_ != text_.size()) {
            Fail("text after the final \"end\"");
        }
        return root;
    }

private:
    // Names the object and the property being read, as far as they are known.
    [[noreturn]] void Fail(std::string_view what) const {
        throw DefinitionError({source_, line_, object_, property_}, what);
    }

    // The one place where the line count goes up. That is enough because a string may not run over
    // a line end.
    void SkipBlanks() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos_;
        }
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    // The null character that stands for the end starts no name or value and matches nothing the
    // parser expects, so callers need no check of their own for the end.
    char Peek() { return AtEnd() ? '\0' : text_[pos_]; }

    void Expect(char c) {
        if (Peek() != c) {
            Fail(std::string("expected \"") + c + "\"");
        }
        ++pos_;
    }

    std::string ReadName(std::string_view what) {
        if (!IsNameStart(Peek())) {
            Fail("expected " + std::string(what));
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    FormObject ReadObject() {
        FormObject object;
        SkipBlanks();
        // Taken after the blanks, so that it is the line of the word "object" and not of the token
        // before it.
        object.line = line_;
        if (ReadName("\"object\"") != "object") {
            Fail("expected \"object\"");
        }
        object.name = ReadName("an object name");
        const std::string_view parent = object_;
        // A view of the local object's name, so it must go back to the parent's name before this
        // object is returned; later faults then name the parent again.
        object_ = object.name;
        Expect(':');
        object.className = ReadName("a class name");
        for (;;) {
            if (AtEnd()) {
                Fail("expected \"end\"");
            }
            const std::size_t start = pos_;
            const int line = line_;
            const std::string word = ReadName("a property, \"object\" or \"end\"");
            // Both words are tested before a property is read, so no property name can have "end"
            // or "object" as its first part; "ending" is a word of its own and passes.
            if (word == "end") {
                object_ = parent;
                return object;
            }
            if (word == "object") {
                // ReadObject reads the word "object" itself, so the position steps back to its
                // start.
                pos_ = start;
                line_ = line;
                object.children.push_back(ReadObject());
                continue;
            }
            if (!object.children.empty()) {
                Fail("property " + word + " after the first child object");
            }
            object.properties.push_back(ReadProperty(word, line));
        }
    }

    FormProperty ReadProperty(std::string name, int line) {
        // The first part is already read: for "Font.Height" the name comes in as "Font", and one
        // round adds ".Height". The full stop must follow the part before it without a blank.
        while (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            name += '.';
            name += ReadName("a property name after \".\"");
        }
        property_ = name;
        Expect('=');
        FormValue value = ReadValue();
        // Cleared so that a fault after this property names the object alone.
        property_.clear();
        // The line is the one where the name began, even if the value stands on a later line.
        return {std::move(name), std::move(value), line};
    }

    FormValue ReadValue() {
        const char c = Peek();
        FormValue value;
        if (c == '\'') {
            value.kind = FormValue::Kind::String;
            value.text = ReadString();
        } else if (c == '-' || IsDigit(c)) {
            value.kind = FormValue::Kind::Integer;
            value.integer = ReadInteger();
        } else if (c == '[') {
            value.kind = FormValue::Kind::Set;
            value.items = ReadSet();
        } else if (IsNameStart(c)) {
            value.kind = FormValue::Kind::Identifier;
            value.text = ReadName("a value");
        } else {
            Fail("expected a value");
        }
        return value;
    }

    std::string ReadString() {
        std::string result;
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ == text_.size() || text_[pos_] == '\n') {
                Fail("unterminated string");
            }
            // A quote followed by another adds one quote and reading goes on; a quote followed by
            // anything else closes the string. So 'it''s' gives it's, and '' alone gives an empty
            // text.
            const char c = text_[pos_++];
            if (c != '\'') {
                result += c;
            } else if (pos_ < text_.size() && text_[pos_] == '\'') {
                result += '\'';
                ++pos_;
            } else {
                return result;
            }
        }
    }

    std::int32_t ReadInteger() {
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + text_.size();
        std::int32_t value = 0;
        // from_chars takes the minus sign itself and reports a number that does not fit:
        // -2147483648 passes, 2147483648 fails. The second test refuses a number that runs into a
        // name, such as 12ab.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || (end < last && IsNameChar(*end))) {
            Fail("expected a whole number within 32 bits");
        }
        pos_ += static_cast<std::size_t>(end - first);
        return value;
    }

    std::vector<std::string> ReadSet() {
        std::vector<std::string> items;
        Expect('[');
        // The empty set is settled here, since the loop below wants an element each time round:
        // "[a,]" fails at the bracket.
        if (Peek() == ']') {
            ++pos_;
            return items;
        }
        for (;;) {
            items.push_back(ReadName("a set element"));
            if (Peek() == ']') {
                ++pos_;
                return items;
            }
            Expect(',');
        }
    }

    std::string_view text_;
    std::string_view source_;
    std::string_view object_;
    std::string property_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

FormObject ParseFormDefinition(std::string_view text, std::string_view source) {
    return Parser(text, source).ReadDocument();
}

}  // namespace forms
