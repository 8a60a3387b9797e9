// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WidgetMaker.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <type_traits>

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "Utf8.h"

using utf8::ToQString;

namespace forms {

namespace {

// A form or control of class Widget, on which the reading sets what its
// class takes; it calls nothing else.
template <class Widget>
class MadeWidget final : public MadeObject {
public:
    explicit MadeWidget(Widget& object) : object_(object) {}

    TObject& Object() override { return object_; }

    void SetCaption(std::string_view caption) override {
        // A label's is not measured yet: its font comes at the end of
        // reading, and measuring in the default one first would load that
        // font for nothing.
        if constexpr (requires { object_.SetCaption(caption); }) {
            object_.SetCaption(caption);
        }
    }
    void SetColour(SystemColour colour) override {
        QPalette palette = object_.palette();
        palette.setColor(QPalette::Window, QGuiApplication::palette().color(ColourRole(colour)));
        object_.setPalette(palette);
    }
    void SetAccessibleName(std::string_view name) override {
        object_.setAccessibleName(ToQString(name));
    }
    void SetOnClick(TNotifyEvent handler) override {
        if constexpr (requires { object_.OnClick = std::move(handler); }) {
            object_.OnClick = std::move(handler);
        }
    }
    // The control becomes the label's buddy, and is then known by the
    // label's caption, as a screen reader tells it.
    void SetFocusControl(MadeObject& control) override {
        if constexpr (std::is_same_v<Widget, TLabel>) {
            object_.setBuddy(&WidgetOf(control));
        }
    }

private:
    Widget& object_;
};

template <class Control>
std::unique_ptr<MadeObject> Make(QWidget& parent) {
    auto* control = new Control(&parent);  // owned by its parent, the form
    return std::make_unique<MadeWidget<Control>>(*control);
}

struct ControlFactory {
    std::string_view className;
    std::unique_ptr<MadeObject> (*make)(QWidget& parent);
};

constexpr std::array<ControlFactory, 3> kFactories = {{
    {TLabel::ClassName, Make<TLabel>},
    {TEdit::ClassName, Make<TEdit>},
    {TButton::ClassName, Make<TButton>},
}};

}  // namespace

WidgetMaker::WidgetMaker(TForm& form) : form_(form) {}

WidgetMaker::~WidgetMaker() = default;

MadeObject& WidgetMaker::Form(std::string_view name) {
    form_.setObjectName(ToQString(name));
    made_ = std::make_unique<MadeWidget<TForm>>(form_);
    return *made_;
}

std::unique_ptr<MadeObject> WidgetMaker::MakeControl(std::string_view className,
                                                     std::string_view name) {
    for (const ControlFactory& factory : kFactories) {
        if (factory.className == className) {
            std::unique_ptr<MadeObject> made = factory.make(form_);
            WidgetOf(*made).setObjectName(ToQString(name));
            return made;
        }
    }
    return nullptr;
}

QWidget& WidgetOf(MadeObject& made) {
    return dynamic_cast<QWidget&>(made.Object());
}

QPalette::ColorRole ColourRole(SystemColour colour) {
    return colour == SystemColour::BtnFace ? QPalette::Button : QPalette::WindowText;
}

}  // namespace forms
