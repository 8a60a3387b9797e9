// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormReader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FormWalk.h"
#include "FormWindow.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "WideText.h"

namespace forms {

namespace {

// Controls' identifiers start above those of the dialog manager's commands
// (IDOK, IDCANCEL, ...), which Enter and Esc send and which name none here.
constexpr int kFirstControlId = 100;

// There is no WS_VISIBLE here, so the window stays hidden until something shows it. FormRead
// creates the window with these two styles and AdaptToDensity works out its borders from the same
// two: a style given to one alone would make the client area come out wrong.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

DWORD Charset(FontCharset charset) {
    switch (charset) {
        case FontCharset::Ansi:
            return ANSI_CHARSET;
        case FontCharset::Russian:
            return RUSSIAN_CHARSET;
        case FontCharset::Default:
            break;
    }
    return DEFAULT_CHARSET;
}

// The sign of `height` matters to CreateFontW: negative asks for a character height, positive for
// a cell height. A control given the font by WM_SETFONT doesn't own it, so the OwnedFont must live
// as long as a control draws with it.
OwnedFont MakeFont(const DefinedFont& font, int height) {
    return OwnedFont(CreateFontW(
        height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, static_cast<DWORD>(font.italic),
        static_cast<DWORD>(font.underline), static_cast<DWORD>(font.strikeOut),
        Charset(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_DONTCARE, wide::FromUtf8(font.name).c_str()));
}

// The size of `text` in `font`, as a STATIC control draws it: an ampersand
// marks the next letter and takes no room.
SIZE TextSize(HWND window, HFONT font, const std::wstring& text) {
    HDC context = GetDC(window);
    const HGDIOBJ previous = SelectObject(context, font);
    RECT box{0, 0, 0, 0};
    // An empty text still takes a line's height: width 0 and the font's tmHeight.
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(context, &metrics);
        box.bottom = metrics.tmHeight;
    } else {
        DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    }
    // The font goes out of the context before the context is released, since a font still selected
    // in one must not be deleted.
    SelectObject(context, previous);
    ReleaseDC(window, context);
    return {box.right - box.left, box.bottom - box.top};
}

// MulDiv keeps a 64-bit product and rounds to the nearest, halves away from zero: a font height of
// -11 taken from 96 to 144 is -16.5, which becomes -17. The sign survives, and with it the kind of
// height.
int Scaled(int number, int numerator, int denominator) {
    return MulDiv(number, numerator, denominator);
}

// A control made on one of Windows' own windows, on which the reading sets
// what its class takes; it calls nothing else.
class MadeControl final : public MadeObject {
public:
    MadeControl(TControl& control, std::vector<std::pair<HWND, std::wstring>>& names)
        : control_(control), names_(names) {}

    TObject& Object() override { return control_; }

    // A control that is neither label nor button, such as a TEdit, drops its caption silently.
    void SetCaption(std::string_view caption) override {
        if (auto* label = dynamic_cast<TLabel*>(&control_)) {
            label->SetCaption(caption);
        } else if (auto* button = dynamic_cast<TButton*>(&control_)) {
            button->SetCaption(caption);
        }
    }
    void SetColour(SystemColour /*colour*/) override {}
    void SetAccessibleName(std::string_view name) override {
        names_.emplace_back(control_.Handle(), wide::FromUtf8(name));
    }
    void SetOnClick(TNotifyEvent handler) override {
        if (auto* button = dynamic_cast<TButton*>(&control_)) {
            button->OnClick = std::move(handler);
        }
    }
    // Windows would name the control by the STATIC before it among its
    // siblings, which the order of creation does not give: the control is
    // named by this caption, unless the definition names it outright.
    void SetFocusControl(MadeObject& control) override {
        // The cast to a reference throws std::bad_cast if the object is no TControl. The search
        // below sees only the names noted so far, so an outright name keeps the caption out only
        // if it was noted first.
        const HWND target = dynamic_cast<TControl&>(control.Object()).Handle();
        const auto label = dynamic_cast<TLabel*>(&control_);
        if (label == nullptr || std::ranges::any_of(names_, [target](const auto& given) {
                return given.first == target;
            })) {
            return;
        }
        // The caption as it reads, its accelerator's mark left out.
        std::wstring caption = wide::FromUtf8(label->Caption());
        std::erase(caption, L'&');
        names_.emplace_back(target, std::move(caption));
    }

private:
    TControl& control_;
    std::vector<std::pair<HWND, std::wstring>>& names_;
};

// The form itself, whose caption waits for its window.
class MadeForm final : public MadeObject {
public:
    explicit MadeForm(TForm& form) : form_(form) {}

    TObject& Object() override { return form_; }
    void SetCaption(std::string_view caption) override { caption_ = wide::FromUtf8(caption); }
    // The dialog's background is the button face's colour.
    void SetColour(SystemColour /*colour*/) override {}
    void SetAccessibleName(std::string_view /*name*/) override {}
    void SetOnClick(TNotifyEvent /*handler*/) override {}
    void SetFocusControl(MadeObject& /*control*/) override {}

    // FormRead reads this once, as it creates the window; a caption set after that stays here and
    // never reaches the window.
    const std::wstring& Caption() const { return caption_; }

private:
    TForm& form_;
    std::wstring caption_;
};

// Each instance is a plain function of the same type, which lets the constexpr table below hold
// its address.
template <class Control>
std::unique_ptr<TControl> Make() {
    return std::make_unique<Control>();
}

struct ControlFactory {
    std::string_view className;
    std::unique_ptr<TControl> (*make)();
};

constexpr std::array<ControlFactory, 3> kFactories = {{
    {TLabel::ClassName, Make<TLabel>},
    {TEdit::ClassName, Make<TEdit>},
    {TButton::ClassName, Make<TButton>},
}};

// The form's window and its controls, for the shared reading.
class WindowMaker final : public FormMaker {
public:
    // `window.form` is dereferenced here, so it must be set before the reading starts.
    WindowMaker(FormWindow& window, const wchar_t* windowClass)
        : window_(window), windowClass_(windowClass), form_(*window.form) {}

    MadeObject& Form(std::string_view /*name*/) override { return form_; }
    void FormRead(const DefinedLayout& form) override;
    std::unique_ptr<MadeObject> MakeControl(std::string_view className,
                                            std::string_view name) override;

    // Takes what the reading left: the layout's numbers, the names, the
    // order of Tab.
    void Place(const ReadResult& read);

private:
    void OrderTabs(const ReadResult& read);

    FormWindow& window_;
    const wchar_t* windowClass_;
    MadeForm form_;
    int nextId_ = kFirstControlId;
    std::vector<std::pair<HWND, std::wstring>> names_;
};

// Must run before the first MakeControl, whose controls are children of this window. The frame and
// font are kept for AdaptToDensity, which computes from them each time.
void WindowMaker::FormRead(const DefinedLayout& form) {
    window_.frame = form.bounds;
    window_.font = form.font;
    const Bounds& frame = window_.frame;
    // The last argument hands the FormWindow to the window procedure, in the creation messages.
    // These arrive before the call returns, so before `handle` is assigned here.
    window_.handle = CreateWindowExW(kFormExStyle, windowClass_, form_.Caption().c_str(),
                                     kFormStyle, frame.left, frame.top, frame.width, frame.height,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), &window_);
    if (window_.handle == nullptr) {
        throw std::runtime_error("Windows made no window for the form");
    }
}

std::unique_ptr<MadeObject> WindowMaker::MakeControl(std::string_view className,
                                                     std::string_view name) {
    const auto factory = std::ranges::find(kFactories, className, &ControlFactory::className);
    // A class outside the table makes nothing: the caller gets null, and neither a list entry nor
    // an identifier is used up.
    if (factory == kFactories.end()) {
        return nullptr;
    }
    // Entries are appended in order of creation, which Place relies on to match them by index. The
    // reference `placed` holds only until the next append, as the vector may move its entries; the
    // TControl itself stays put behind its unique_ptr, so MadeControl may refer to it.
    PlacedControl& placed = window_.controls.emplace_back();
    placed.name = name;
    placed.fitsCaption = className == TLabel::ClassName;
    placed.control = factory->make();
    placed.control->CreateHandle(window_.handle, nextId_++);
    return std::make_unique<MadeControl>(*placed.control, names_);
}

// Call once, after the whole form is read: the names are moved out of `names_`.
void WindowMaker::Place(const ReadResult& read) {
    window_.pixelsPerInch = read.pixelsPerInch.value_or(window_.pixelsPerInch);
    window_.textHeight = read.textHeight;
    // Entry i of the reading must be the i-th control made. The index isn't checked against
    // `window_.controls`, so the two lists have to match one for one.
    for (std::size_t i = 0; i < read.controls.size(); ++i) {
        const DefinedLayout& layout = read.controls[i].layout;
        PlacedControl& placed = window_.controls[i];
        placed.designed = layout.bounds;
        placed.font = layout.font;
        placed.ownFont = layout.ownFont;
    }
    for (auto& [control, name] : names_) {
        window_.names.Name(control, std::move(name));
    }
    OrderTabs(read);
}

void WindowMaker::OrderTabs(const ReadResult& read) {
    // The dialog manager's Tab goes by the order of the siblings.
    HWND previous = HWND_TOP;
    for (const ReadControl* stop : read.tabOrder) {
        auto& control = dynamic_cast<TControl&>(stop->made->Object());
        // The first stop goes to the top and each next one directly behind the one before: stops
        // A, B, C end up as the first three siblings in that order, and controls that aren't stops
        // follow them. SWP_NOZORDER must stay out of the flags, or nothing would be reordered.
        SetWindowPos(control.Handle(), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control.Handle();
        window_.tabOrder.push_back(&control);
    }
}

}  // namespace

void ReadForm(FormWindow& window, const wchar_t* windowClass, std::string_view className,
              const FormObject& definition, std::string_view resource, const Published& published) {
    WindowMaker maker(window, windowClass);
    // Place has to come before AdaptToDensity, which reads the bounds, fonts and density that it
    // stores. The window's density can be asked for only now that the window exists.
    maker.Place(WalkForm(maker, className, definition, resource, published));
    const SIZE outer = AdaptToDensity(window, static_cast<int>(GetDpiForWindow(window.handle)));
    SetWindowPos(window.handle, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Works from the stored numbers, never from the present layout, so repeated changes of density
// don't add up rounding errors.
SIZE AdaptToDensity(FormWindow& window, int dpi) {
    const int ppi = window.pixelsPerInch;
    std::vector<OwnedFont> fonts;
    HFONT formFont =
        fonts.emplace_back(MakeFont(window.font, Scaled(window.font.height, dpi, ppi))).get();
    const int measured = TextSize(window.handle, formFont, L"0").cy;
    // Without a stored text height the ratio is 1: edges keep their stored pixels, though the
    // fonts still follow `dpi`.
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
        // With measured 20 and designed 13, a control at left 8, 75 wide, runs from 12 to 128, so
        // it becomes 116 wide, and a neighbour stored at 83 starts at 128 too. Scaling the width
        // alone would give 115 and leave a gap of one pixel.
        int width = Scaled(b.left + b.width, measured, designed) - left;
        const int height = Scaled(b.top + b.height, measured, designed) - top;
        if (placed.fitsCaption) {
            std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
            caption.resize(static_cast<std::size_t>(
                GetWindowTextW(handle, caption.data(), static_cast<int>(caption.size()))));
            // Only the width comes from the caption; the label keeps its scaled left, top and
            // height.
            width = TextSize(handle, font, caption).cx;
        }
        MoveWindow(handle, left, top, width, height, TRUE);
    }
    // This frees the previous fonts, so it must wait until every control has been given its new
    // one; sooner, a control would be left with a deleted font.
    window.fonts = std::move(fonts);

    // The client area as stored, grown with the controls but never shrunk.
    RECT designedFrame{0, 0, 0, 0};
    // Adjusting an empty rectangle yields the borders alone. If they come to 16 by 39 at the
    // stored density, a frame of 320 by 240 leaves a client area of 304 by 201.
    AdjustWindowRectExForDpi(&designedFrame, kFormStyle, FALSE, kFormExStyle,
                             static_cast<UINT>(ppi));
    const int clientWidth = window.frame.width - (designedFrame.right - designedFrame.left);
    const int clientHeight = window.frame.height - (designedFrame.bottom - designedFrame.top);
    RECT outer{0, 0, clientWidth, clientHeight};
    if (measured > designed) {
        outer.right = Scaled(clientWidth, measured, designed);
        outer.bottom = Scaled(clientHeight, measured, designed);
    }
    // The borders are added back at the display's own density. They push left and top below zero,
    // hence the differences returned.
    AdjustWindowRectExForDpi(&outer, kFormStyle, FALSE, kFormExStyle, static_cast<UINT>(dpi));
    return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace forms
