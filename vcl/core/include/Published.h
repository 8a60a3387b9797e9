// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "TNotifyEvent.h"

// What a form class shows to its form definition: the fields that receive
// the controls the definition creates, and the handlers its events may name.
// The reader finds both by name; nothing else of the form is reachable.
class Published {
public:
    struct FieldSlot {
        std::string name;
        std::string_view className;
        // Stores the control in the field; false when it is of another class.
        std::function<bool(TObject*)> assign;
    };

    template <class Control>
    Published& Field(std::string_view name, Control*& field) {
        fields_.push_back({std::string(name), Control::ClassName, [&field](TObject* control) {
                               field = dynamic_cast<Control*>(control);
                               return field != nullptr;
                           }});
        return *this;
    }

    template <class Form>
    Published& Method(std::string_view name, Form& form, void (Form::*handler)(TObject*)) {
        methods_.push_back(
            {std::string(name), [&form, handler](TObject* sender) { (form.*handler)(sender); }});
        return *this;
    }

    const std::vector<FieldSlot>& Fields() const { return fields_; }
    const FieldSlot* FindField(std::string_view name) const;
    // The handler of that name, or an empty one.
    TNotifyEvent FindMethod(std::string_view name) const;

private:
    struct MethodSlot {
        std::string name;
        TNotifyEvent handler;
    };

    std::vector<FieldSlot> fields_;
    std::vector<MethodSlot> methods_;
};
