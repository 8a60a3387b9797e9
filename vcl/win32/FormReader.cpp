// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormReader.h"

#include <algorithm>
#include <memory>
#include <string>

#include "EReadError.h"
#include "FormWindow.h"
#include "PropertyValues.h"
#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "WideText.h"

namespace forms {

namespace {

// Controls' identifiers start above those of the dialog manager's commands
// (IDOK, IDCANCEL, ...), which Enter and Esc send and which name none here.
constexpr int kFirstControlId = 100;

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// One property being set, and where it stands.
using Setting = PropertyPlace;

// Left, Top, Width and Height; false for any other property.
bool SetBounds(Bounds& bounds, const Setting& setting) {
    const std::string& name = setting.property.name;
    if (name == "Left") {
        bounds.left = AsIntegerWithin(setting, -kMaxPixels, kMaxPixels, "a coordinate in pixels");
    } else if (name == "Top") {
        bounds.top = AsIntegerWithin(setting, -kMaxPixels, kMaxPixels, "a coordinate in pixels");
    } else if (name == "Width") {
        bounds.width = AsIntegerWithin(setting, 0, kMaxPixels, "a width in pixels");
    } else if (name == "Height") {
        bounds.height = AsIntegerWithin(setting, 0, kMaxPixels, "a height in pixels");
    } else {
        return false;
    }
    return true;
}

// The Font's properties; false for any other property.
bool SetFont(DefinedFont& font, const Setting& setting) {
    const std::string& name = setting.property.name;
    if (name == "Font.Charset") {
        switch (AsFontCharset(setting)) {
            case FontCharset::Default:
                font.charset = DEFAULT_CHARSET;
                break;
            case FontCharset::Ansi:
                font.charset = ANSI_CHARSET;
                break;
            case FontCharset::Russian:
                font.charset = RUSSIAN_CHARSET;
                break;
        }
    } else if (name == "Font.Color") {
        AsSystemColour(setting);
    } else if (name == "Font.Height") {
        font.height =
            AsIntegerWithin(setting, -kMaxPixels, -1, "a negative character height in pixels");
    } else if (name == "Font.Name") {
        font.name = wide::FromUtf8(AsString(setting));
    } else if (name == "Font.Style") {
        const FontStyle style = AsFontStyle(setting);
        font.bold = style.bold;
        font.italic = style.italic;
        font.underline = style.underline;
        font.strikeOut = style.strikeOut;
    } else {
        return false;
    }
    return true;
}

OwnedFont MakeFont(const DefinedFont& font, int height) {
    return OwnedFont(CreateFontW(
        height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, static_cast<DWORD>(font.italic),
        static_cast<DWORD>(font.underline), static_cast<DWORD>(font.strikeOut),
        static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, font.name.c_str()));
}

// The size of `text` in `font`, as a STATIC control draws it: an ampersand
// marks the next letter and takes no room.
SIZE TextSize(HWND window, HFONT font, const std::wstring& text) {
    HDC context = GetDC(window);
    const HGDIOBJ previous = SelectObject(context, font);
    RECT box{0, 0, 0, 0};
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(context, &metrics);
        box.bottom = metrics.tmHeight;
    } else {
        DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    }
    SelectObject(context, previous);
    ReleaseDC(window, context);
    return {box.right - box.left, box.bottom - box.top};
}

int Scaled(int number, int numerator, int denominator) {
    return MulDiv(number, numerator, denominator);
}

// One reading of a definition into a form's window.
class FormReading {
public:
    FormReading(FormWindow& window, const FormObject& definition, std::string_view resource,
                const Published& published)
        : window_(window), definition_(definition), resource_(resource), published_(published) {}

    void ReadFormProperties(std::string_view className);
    void MakeWindow(const wchar_t* windowClass);
    void CreateControls();
    void CheckFields() const;
    void BindCaptions();
    void OrderTabs();

private:
    [[noreturn]] void Reject(const FormObject& object, std::string_view what) const {
        throw DefinitionError({resource_, object.line, object.name, {}}, what);
    }
    void CreateControl(const FormObject& definition, int id);
    void SetControlProperty(PlacedControl& placed, const Setting& setting);
    PlacedControl* FindControl(std::string_view name);

    FormWindow& window_;
    const FormObject& definition_;
    std::string_view resource_;
    const Published& published_;
    std::wstring caption_;
    // A label's FocusControl, bound once every control exists.
    std::vector<std::pair<TLabel*, const Setting>> focusControls_;
    std::vector<std::pair<TControl*, std::wstring>> accessibleNames_;
};

void FormReading::ReadFormProperties(std::string_view className) {
    if (definition_.className != className) {
        Reject(definition_, "the definition is of " + definition_.className + ", not of " +
                                std::string(className));
    }
    for (const FormProperty& property : definition_.properties) {
        const Setting setting{resource_, definition_, property};
        const std::string& name = property.name;
        if (SetBounds(window_.frame, setting) || SetFont(window_.font, setting)) {
            continue;
        }
        if (name == "Caption") {
            caption_ = wide::FromUtf8(AsString(setting));
        } else if (name == "Color") {
            // The dialog's background is the button face's colour.
            AsSystemColour(setting);
        } else if (name == "OldCreateOrder") {
            AsBoolean(setting);
        } else if (name == "PixelsPerInch") {
            window_.pixelsPerInch = AsIntegerWithin(setting, 1, kMaxPixels, "a density");
        } else if (name == "TextHeight") {
            window_.textHeight = AsIntegerWithin(setting, 1, kMaxPixels, "a text height in pixels");
        } else {
            setting.Reject(std::string(className) + " has no property " + name);
        }
    }
}

void FormReading::MakeWindow(const wchar_t* windowClass) {
    const Bounds& frame = window_.frame;
    window_.handle = CreateWindowExW(kFormExStyle, windowClass, caption_.c_str(), kFormStyle,
                                     frame.left, frame.top, frame.width, frame.height, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), &window_);
    if (window_.handle == nullptr) {
        throw std::runtime_error("Windows made no window for the form");
    }
}

PlacedControl* FormReading::FindControl(std::string_view name) {
    const auto found = std::ranges::find_if(
        window_.controls, [name](const PlacedControl& placed) { return placed.name == name; });
    return found == window_.controls.end() ? nullptr : &*found;
}

void FormReading::SetControlProperty(PlacedControl& placed, const Setting& setting) {
    const std::string& name = setting.property.name;
    const std::string& className = setting.object.className;
    TControl& control = *placed.control;
    auto* edit = dynamic_cast<TEdit*>(&control);
    auto* button = dynamic_cast<TButton*>(&control);
    auto* label = dynamic_cast<TLabel*>(&control);
    if (SetBounds(placed.designed, setting)) {
        return;
    }
    if (SetFont(placed.font, setting)) {
        placed.ownFont = true;
    } else if (name == "ParentFont") {
        placed.ownFont = !AsBoolean(setting);
    } else if (name == "Caption" && label != nullptr) {
        label->SetCaption(AsString(setting));
    } else if (name == "Caption" && button != nullptr) {
        button->SetCaption(AsString(setting));
    } else if (name == "Text" && edit != nullptr) {
        edit->SetText(AsString(setting));
    } else if (name == "TabOrder" && label == nullptr) {
        placed.tabOrder = AsInteger(setting);
    } else if (name == "AccessibleName") {
        accessibleNames_.emplace_back(&control, wide::FromUtf8(AsString(setting)));
    } else if (name == "FocusControl" && label != nullptr) {
        AsIdentifier(setting, "the name of a control");
        focusControls_.emplace_back(label, setting);
    } else if (name == "OnClick" && button != nullptr) {
        AsIdentifier(setting, "the name of a handler");
        TNotifyEvent handler = published_.FindMethod(setting.Value().text);
        if (!handler) {
            setting.Reject("the form has no handler " + setting.Value().text);
        }
        button->OnClick = std::move(handler);
    } else {
        setting.Reject(className + " has no property " + name);
    }
}

void FormReading::CreateControl(const FormObject& definition, int id) {
    std::unique_ptr<TControl> control;
    if (definition.className == TEdit::ClassName) {
        control = std::make_unique<TEdit>();
    } else if (definition.className == TButton::ClassName) {
        control = std::make_unique<TButton>();
    } else if (definition.className == TLabel::ClassName) {
        control = std::make_unique<TLabel>();
    } else {
        Reject(definition, "unknown class " + definition.className);
    }
    if (!definition.children.empty()) {
        Reject(definition, "a " + definition.className + " holds no other objects");
    }
    if (FindControl(definition.name) != nullptr) {
        Reject(definition, "a second object named " + definition.name);
    }
    const Published::FieldSlot* field = published_.FindField(definition.name);
    if (field == nullptr) {
        Reject(definition, "the form has no field " + definition.name);
    }
    if (!field->assign(control.get())) {
        Reject(definition, "the field " + definition.name + " is a " +
                               std::string(field->className) + ", not a " + definition.className);
    }
    control->CreateHandle(window_.handle, id);
    PlacedControl& placed = window_.controls.emplace_back();
    placed.name = definition.name;
    placed.fitsCaption = definition.className == TLabel::ClassName;
    placed.control = std::move(control);
    // A control that leaves its parent's font starts from a copy of it.
    placed.font = window_.font;
    for (const FormProperty& property : definition.properties) {
        SetControlProperty(placed, {resource_, definition, property});
    }
}

void FormReading::CreateControls() {
    int id = kFirstControlId;
    for (const FormObject& child : definition_.children) {
        CreateControl(child, id++);
    }
}

void FormReading::CheckFields() const {
    for (const Published::FieldSlot& field : published_.Fields()) {
        const bool filled = std::ranges::any_of(
            window_.controls,
            [&field](const PlacedControl& placed) { return placed.name == field.name; });
        if (!filled) {
            Reject(definition_, "no object for the field " + field.name);
        }
    }
}

void FormReading::BindCaptions() {
    for (const auto& [label, setting] : focusControls_) {
        const std::string& name = setting.Value().text;
        PlacedControl* target = FindControl(name);
        if (target == nullptr) {
            setting.Reject("the form has no control " + name);
        }
        if (!target->tabOrder.has_value()) {
            setting.Reject(name + " takes no focus");
        }
        const bool named = std::ranges::any_of(accessibleNames_, [&target](const auto& given) {
            return given.first == target->control.get();
        });
        if (!named) {
            // The caption as it reads, its accelerator's mark left out.
            std::wstring caption = wide::FromUtf8(label->Caption());
            std::erase(caption, L'&');
            accessibleNames_.emplace_back(target->control.get(), std::move(caption));
        }
    }
    for (const auto& [control, name] : accessibleNames_) {
        window_.names.Name(control->Handle(), name);
    }
}

void FormReading::OrderTabs() {
    std::vector<PlacedControl*> stops;
    for (PlacedControl& placed : window_.controls) {
        if (placed.tabOrder) {
            stops.push_back(&placed);
        }
    }
    std::ranges::stable_sort(stops, {},
                             [](const PlacedControl* placed) { return *placed->tabOrder; });
    // The dialog manager's Tab goes by the order of the siblings.
    HWND previous = HWND_TOP;
    for (PlacedControl* placed : stops) {
        SetWindowPos(placed->control->Handle(), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = placed->control->Handle();
        window_.tabOrder.push_back(placed->control.get());
    }
}

}  // namespace

void ReadForm(FormWindow& window, const wchar_t* windowClass, std::string_view className,
              const FormObject& definition, std::string_view resource, const Published& published) {
    FormReading reading(window, definition, resource, published);
    reading.ReadFormProperties(className);
    reading.MakeWindow(windowClass);
    reading.CreateControls();
    reading.CheckFields();
    reading.BindCaptions();
    reading.OrderTabs();
    const SIZE outer = AdaptToDensity(window, static_cast<int>(GetDpiForWindow(window.handle)));
    SetWindowPos(window.handle, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE AdaptToDensity(FormWindow& window, int dpi) {
    const int ppi = window.pixelsPerInch;
    std::vector<OwnedFont> fonts;
    HFONT formFont =
        fonts.emplace_back(MakeFont(window.font, Scaled(window.font.height, dpi, ppi))).get();
    const int measured = TextSize(window.handle, formFont, L"0").cy;
    const int designed = window.textHeight.value_or(measured);
    for (PlacedControl& placed : window.controls) {
        HFONT font = formFont;
        if (placed.ownFont) {
            const int height = Scaled(Scaled(placed.font.height, dpi, ppi), measured, designed);
            font = fonts.emplace_back(MakeFont(placed.font, height)).get();
        }
        const HWND handle = placed.control->Handle();
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Each edge on its own, so that neighbours stay flush.
        const Bounds& b = placed.designed;
        const int left = Scaled(b.left, measured, designed);
        const int top = Scaled(b.top, measured, designed);
        int width = Scaled(b.left + b.width, measured, designed) - left;
        const int height = Scaled(b.top + b.height, measured, designed) - top;
        if (placed.fitsCaption) {
            std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
            caption.resize(static_cast<std::size_t>(
                GetWindowTextW(handle, caption.data(), static_cast<int>(caption.size()))));
            width = TextSize(handle, font, caption).cx;
        }
        MoveWindow(handle, left, top, width, height, TRUE);
    }
    window.fonts = std::move(fonts);

    // The client area as stored, grown with the controls but never shrunk.
    RECT designedFrame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&designedFrame, kFormStyle, FALSE, kFormExStyle,
                             static_cast<UINT>(ppi));
    const int clientWidth = window.frame.width - (designedFrame.right - designedFrame.left);
    const int clientHeight = window.frame.height - (designedFrame.bottom - designedFrame.top);
    RECT outer{0, 0, clientWidth, clientHeight};
    if (measured > designed) {
        outer.right = Scaled(clientWidth, measured, designed);
        outer.bottom = Scaled(clientHeight, measured, designed);
    }
    AdjustWindowRectExForDpi(&outer, kFormStyle, FALSE, kFormExStyle, static_cast<UINT>(dpi));
    return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace forms
