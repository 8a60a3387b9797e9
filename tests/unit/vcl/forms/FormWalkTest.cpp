// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DefinitionText.h"
#include "EReadError.h"
#include "FormDefinition.h"
#include "FormWalk.h"
#include "Published.h"
#include "TObject.h"

using forms::Bounds;
using forms::DefinedLayout;
using forms::FontCharset;
using forms::MadeObject;
using forms::ReadControl;
using forms::ReadResult;
using forms::SystemColour;

namespace {

// Objects of no toolkit, which note what the reading sets on them.
class FakeObject : public TObject {
public:
    // MakeControl fills this in for a control. The form's own object keeps it empty, as Form()
    // notes just the name.
    std::string className;
    std::string name;
    // Empty until the setter is called, which lets a test tell a property that was never set from
    // one set to an empty text.
    std::optional<std::string> caption;
    std::optional<SystemColour> colour;
    std::optional<std::string> accessibleName;
    TNotifyEvent onClick;
    // Null until a FocusControl is set. It points at another fake and does not own it.
    TObject* focusControl = nullptr;
};

// Each control class has a fake type of its own, so that the form's fields differ in type. That is
// what lets a broken definition offer a TButton to Edit2, a field for a TEdit, and be refused.
class FakeLabel : public FakeObject {
public:
    static constexpr std::string_view ClassName = "TLabel";
};
class FakeEdit : public FakeObject {
public:
    static constexpr std::string_view ClassName = "TEdit";
};
class FakeButton : public FakeObject {
public:
    static constexpr std::string_view ClassName = "TButton";
};

// Passes what the reading sets on to a fake that it does not own. The fakes live in FakeMaker,
// while these wrappers come back in the ReadResult, so the maker has to outlive the result; the
// tests declare it first for that.
class MadeFake final : public MadeObject {
public:
    explicit MadeFake(FakeObject& object) : object_(object) {}

    TObject& Object() override { return object_; }
    // Copies the text into a string, so the fake does not depend on how long the viewed characters
    // live.
    void SetCaption(std::string_view caption) override { object_.caption = caption; }
    void SetColour(SystemColour colour) override { object_.colour = colour; }
    void SetAccessibleName(std::string_view name) override { object_.accessibleName = name; }
    // Only stores the handler. Nothing in the fakes calls it, so a test decides when a click
    // happens.
    void SetOnClick(TNotifyEvent handler) override { object_.onClick = std::move(handler); }
    // Keeps the address of the fake behind the wrapper, not of the wrapper, so that a test can
    // compare it with a field of the form.
    void SetFocusControl(MadeObject& control) override { object_.focusControl = &control.Object(); }

private:
    FakeObject& object_;
};

// A backend of fakes, which notes the order of what it is asked.
class FakeMaker final : public forms::FormMaker {
public:
    FakeObject form;
    // Holding the fakes by pointer keeps each at its address while the vector grows; the form's
    // fields and the wrappers' references rely on that.
    std::vector<std::unique_ptr<FakeObject>> controls;
    std::vector<std::string> asked;
    // A copy of the layout handed to FormRead, empty until that call, so a test can look at it
    // after the reading is over.
    std::optional<DefinedLayout> formRead;
    // The class this backend has no control of.
    std::string_view missing;

    // The reference stays good until the next call of Form or the end of the maker, since made_
    // owns the wrapper. One maker therefore serves one reading, and each test or row takes a fresh
    // one.
    MadeObject& Form(std::string_view name) override {
        asked.push_back("Form " + std::string(name));
        form.name = name;
        made_ = std::make_unique<MadeFake>(form);
        return *made_;
    }
    void FormRead(const DefinedLayout& layout) override {
        asked.emplace_back("FormRead");
        formRead = layout;
    }
    std::unique_ptr<MadeObject> MakeControl(std::string_view className,
                                            std::string_view name) override {
        // Noted before the class is looked at, so a request that is refused appears in the list
        // too.
        asked.push_back("Make " + std::string(className) + " " + std::string(name));
        if (className == missing) {
            // Null is the backend's way of saying that it has no such control; WalkForm is
            // expected to turn it into an EReadError, as the last test checks.
            return nullptr;
        }
        std::unique_ptr<FakeObject> control;
        if (className == FakeLabel::ClassName) {
            control = std::make_unique<FakeLabel>();
        } else if (className == FakeEdit::ClassName) {
            control = std::make_unique<FakeEdit>();
        } else {
            // Whatever is neither a TLabel nor a TEdit becomes a button here, but className below
            // still records the class that was asked for.
            control = std::make_unique<FakeButton>();
        }
        control->className = className;
        control->name = name;
        // The wrapper is made while control still points at the fake. The move after it hands over
        // the pointer only, the fake stays where it is, and the wrapper's reference remains valid.
        auto made = std::make_unique<MadeFake>(*control);
        controls.push_back(std::move(control));
        return made;
    }

private:
    // Owned here because Form() gives out a mere reference, unlike MakeControl, which gives the
    // wrapper away.
    std::unique_ptr<MadeFake> made_;
};

// A form class of the tests' own: four fields, two handlers that note
// their calls.
class TTestForm {
public:
    static constexpr std::string_view ClassName = "TTestForm";
    static constexpr std::string_view kResource = "test.form";

    // The four fields stay null until a reading fills them. They point into the maker's controls,
    // so they must not be used after the maker is gone.
    FakeLabel* Label1 = nullptr;
    FakeEdit* Edit1 = nullptr;
    FakeButton* Button1 = nullptr;
    FakeEdit* Edit2 = nullptr;

    struct Call {
        std::string handler;
        TObject* sender = nullptr;
    };
    std::vector<Call> calls;

    void Button1Click(TObject* Sender) { calls.push_back({"Button1Click", Sender}); }
    void OtherClick(TObject* Sender) { calls.push_back({"OtherClick", Sender}); }

    // Names the fields and handlers for the walk, parses the text and walks the result. The same
    // kResource goes to the parser and to the walk, so a message from either can name the
    // resource. The table of names ends with this call, but handlers bound to *this are called
    // later, so the form has to outlive the controls' clicks.
    ReadResult Read(std::string_view text, FakeMaker& maker) {
        Published published;
        published.Field("Label1", Label1)
            .Field("Edit1", Edit1)
            .Field("Button1", Button1)
            .Field("Edit2", Edit2)
            .Method("Button1Click", *this, &TTestForm::Button1Click)
            .Method("OtherClick", *this, &TTestForm::OtherClick);
        return forms::WalkForm(maker, ClassName, forms::ParseFormDefinition(text, kResource),
                               kResource, published);
    }
};

// Well formed; the broken definitions below each change one spot of it.
// Created in one order, visited by Tab in another.
constexpr std::string_view kDefinition = R"(object TestForm: TTestForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Проба'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = 'Times New Roman'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 19
  object Label1: TLabel
    Left = 8
    Top = 2
    Width = 30
    Height = 19
    Caption = 'Имя'
    FocusControl = Edit2
    Font.Charset = RUSSIAN_CHARSET
    Font.Height = -24
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 8
    Top = 24
    Width = 100
    Height = 27
    AccessibleName = 'Первое'
    TabOrder = 2
  end
  object Button1: TButton
    Left = 120
    Top = 24
    Width = 49
    Height = 25
    Caption = 'Жми'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Edit2: TEdit
    Left = 180
    Top = 24
    Width = 90
    Height = 27
    TabOrder = 0
  end
end
)";

// Bounds belongs to namespace forms and this operator does not, so argument-dependent lookup from
// inside gtest's templates would not find it. That is why the tests write EXPECT_TRUE(a == b)
// where EXPECT_EQ would otherwise do.
bool operator==(const Bounds& a, const Bounds& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The order is a contract with the backend: first the form's object, then FormRead with the
// finished layout, and only then the controls as the definition lists them. A backend can thus set
// up its window before any control has to go into it.
TEST(WalkForm, AsksTheBackendForTheFormThenEachControlInOrder) {
    FakeMaker maker;
    TTestForm form;
    form.Read(kDefinition, maker);
    const std::vector<std::string> asked = {"Form TestForm",        "FormRead",
                                            "Make TLabel Label1",   "Make TEdit Edit1",
                                            "Make TButton Button1", "Make TEdit Edit2"};
    EXPECT_EQ(maker.asked, asked);
    // What the form's window is made with is known when it is asked for.
    ASSERT_TRUE(maker.formRead.has_value());
    EXPECT_TRUE(maker.formRead->bounds == (Bounds{10, 20, 300, 200}));
    EXPECT_EQ(maker.form.caption, "Проба");
}

// What one control must come out as. field is a copy of the form's pointer, so a row has to be
// built after the reading; before it, the pointer would be null.
struct ControlRow {
    std::string_view name;
    FakeObject* field;
    std::string_view className;
    Bounds bounds;
    std::string_view fontName;
    int fontHeight;
    // True only where the definition says ParentFont = False, which here is Label1.
    bool ownFont;
    // Holds no value for a control whose definition gives no TabOrder, which differs from a
    // TabOrder of 0.
    std::optional<int> tabOrder;
};

TEST(WalkForm, FillsEachFieldWithTheControlOfItsName) {
    FakeMaker maker;
    TTestForm form;
    const ReadResult read = form.Read(kDefinition, maker);
    // Edit1, Button1 and Edit2 name no font, so they are expected to carry the form's, Times New
    // Roman at -16, while Label1 has Arial at -24 of its own.
    const std::vector<ControlRow> rows = {
        {"Label1", form.Label1, "TLabel", {8, 2, 30, 19}, "Arial", -24, true, std::nullopt},
        {"Edit1", form.Edit1, "TEdit", {8, 24, 100, 27}, "Times New Roman", -16, false, 2},
        {"Button1", form.Button1, "TButton", {120, 24, 49, 25}, "Times New Roman", -16, false, 1},
        {"Edit2", form.Edit2, "TEdit", {180, 24, 90, 27}, "Times New Roman", -16, false, 0},
    };
    // The loop uses one index for both lists, so a different length has to end the test here.
    ASSERT_EQ(read.controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        SCOPED_TRACE(row.name);
        const ReadControl& control = read.controls[i];
        ASSERT_NE(row.field, nullptr);
        EXPECT_EQ(row.field->name, row.name);
        EXPECT_EQ(row.field->className, row.className);
        // The result and the form's field must lead to one and the same object, not to two that
        // look alike.
        EXPECT_EQ(&control.made->Object(), row.field);
        EXPECT_EQ(control.name, row.name);
        EXPECT_TRUE(control.layout.bounds == row.bounds);
        EXPECT_EQ(control.layout.font.name, row.fontName);
        EXPECT_EQ(control.layout.font.height, row.fontHeight);
        EXPECT_EQ(control.layout.ownFont, row.ownFont);
        EXPECT_EQ(control.layout.tabOrder, row.tabOrder);
    }
}

TEST(WalkForm, TakesTheFormsOwnProperties) {
    FakeMaker maker;
    TTestForm form;
    const ReadResult read = form.Read(kDefinition, maker);
    EXPECT_TRUE(read.form.bounds == (Bounds{10, 20, 300, 200}));
    // The colour is set on the backend's object, whereas the bounds and the font are handed back
    // in the result, hence the two places looked at.
    EXPECT_EQ(maker.form.colour, SystemColour::BtnFace);
    EXPECT_EQ(read.form.font.name, "Times New Roman");
    // The height keeps its minus sign at this stage.
    EXPECT_EQ(read.form.font.height, -16);
    EXPECT_EQ(read.form.font.colour, SystemColour::WindowText);
    EXPECT_EQ(read.pixelsPerInch, 96);
    EXPECT_EQ(read.textHeight, 19);
    // The label's own font: its charset and style as given.
    const forms::DefinedFont& label = read.controls[0].layout.font;
    EXPECT_EQ(label.charset, FontCharset::Russian);
    EXPECT_TRUE(label.bold);
    EXPECT_TRUE(label.italic);
    // A style that the set [fsBold, fsItalic] does not list is off.
    EXPECT_FALSE(label.underline);
}

TEST(WalkForm, SetsCaptionsNamesAndTheCaptionsControl) {
    FakeMaker maker;
    TTestForm form;
    form.Read(kDefinition, maker);
    EXPECT_EQ(form.Label1->caption, "Имя");
    EXPECT_EQ(form.Button1->caption, "Жми");
    EXPECT_EQ(form.Edit1->accessibleName, "Первое");
    // The setter must not be called at all for a control without an AccessibleName; an empty text
    // would fail here.
    EXPECT_EQ(form.Edit2->accessibleName, std::nullopt);
    // Label1 is the first object of the definition and Edit2 the last, so this name refers
    // forward. The link can be made only once the later control exists.
    EXPECT_EQ(form.Label1->focusControl, form.Edit2);
    EXPECT_EQ(form.Edit1->focusControl, nullptr);
}

TEST(WalkForm, OrdersTabByTabOrderTiesInTheOrderOfCreation) {
    struct Row {
        std::string_view name;
        std::string definition;
        std::vector<std::string_view> order;
    };
    // In the tie, Edit1 goes from 2 to 0 and meets Edit2's 0; Edit1 was created first, so the
    // order is Edit1, Edit2, then Button1 with 1. In the last row Button1 loses its TabOrder and
    // drops out, which leaves Edit2 with 0 and Edit1 with 2.
    const std::vector<Row> rows = {
        {"as TabOrder says", std::string(kDefinition), {"Edit2", "Button1", "Edit1"}},
        {"a tie",
         Replaced(kDefinition, "TabOrder = 2", "TabOrder = 0"),
         {"Edit1", "Edit2", "Button1"}},
        {"no TabOrder, no stop", Replaced(kDefinition, "TabOrder = 1\n", ""), {"Edit2", "Edit1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeMaker maker;
        TTestForm form;
        const ReadResult read = form.Read(row.definition, maker);
        std::vector<std::string_view> order;
        for (const ReadControl* control : read.tabOrder) {
            // A view of the name, good for as long as read lives, which is to the end of this turn
            // of the loop.
            order.emplace_back(control->name);
        }
        EXPECT_EQ(order, row.order);
    }
}

TEST(WalkForm, BindsOnClickToTheNamedHandlerWithTheButtonAsSender) {
    struct Row {
        std::string_view name;
        std::string definition;
        std::string_view handler;
    };
    const std::vector<Row> rows = {
        {"Button1Click", std::string(kDefinition), "Button1Click"},
        {"OtherClick", Replaced(kDefinition, "OnClick = Button1Click", "OnClick = OtherClick"),
         "OtherClick"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeMaker maker;
        TTestForm form;
        form.Read(row.definition, maker);
        // An unbound handler must fail the test here, before the call below.
        ASSERT_TRUE(form.Button1->onClick);
        EXPECT_TRUE(form.calls.empty()) << "a handler ran while the form was read";
        // The test plays the toolkit and passes the button as the sender; the handler has to hand
        // that on unchanged.
        form.Button1->onClick(form.Button1);
        ASSERT_EQ(form.calls.size(), 1U);
        EXPECT_EQ(form.calls[0].handler, row.handler);
        EXPECT_EQ(form.calls[0].sender, form.Button1);
    }
}

// One change to kDefinition and the message it must lead to. `find` is swapped for `replacement`,
// and `at` is then looked up in the changed text, so the expected line is worked out and stays
// right when lines are added to kDefinition.
struct BrokenRow {
    std::string_view name;
    std::string_view find;
    std::string_view replacement;
    // Where the message says the fault stands: the object, with the property
    // if any, on the line that holds `at` in the broken definition.
    std::string_view where;
    std::string_view at;
    // What else the message must name.
    std::vector<std::string_view> named = {};
};

TEST(WalkForm, RejectsABrokenDefinitionNamingWhereItIs) {
    // Some texts span two lines to pick out one spot. "Left = 8" stands in both Label1 and Edit1,
    // and only with "Top = 24" after it is it Edit1's. The second "Edit1: TEdit" of the duplicate
    // is likewise told apart by its Left of 180. The number rows sit just past the limits: a width
    // of 32768 is refused with a message naming 32767, and a top edge or a font height of -32768
    // is refused as well. A control inside another is reported at the one that holds it.
    const std::vector<BrokenRow> rows = {
        {"unknown class", "Edit2: TEdit", "Edit2: TMemo", "Edit2", "Edit2: TMemo", {"TMemo"}},
        {"unknown property of the form", "OldCreateOrder = False", "Visible = True",
         "TestForm.Visible", "Visible"},
        {"unknown property of a control",
         "TabOrder = 2",
         "ReadOnly = True",
         "Edit1.ReadOnly",
         "ReadOnly",
         {"TEdit"}},
        {"a property of another class", "TabOrder = 2", "Caption = 'x'", "Edit1.Caption",
         "Caption = 'x'"},
        {"a control's property on the form",
         "OldCreateOrder = False",
         "TabOrder = 0",
         "TestForm.TabOrder",
         "TabOrder = 0",
         {"TTestForm"}},
        {"a text for a number", "Left = 8\n    Top = 24", "Left = '8'\n    Top = 24", "Edit1.Left",
         "Left = '8'"},
        {"a number for a text", "Caption = 'Проба'", "Caption = 5", "TestForm.Caption",
         "Caption = 5"},
        {"an identifier for a number", "Height = 200", "Height = Tall", "TestForm.Height",
         "Height = Tall"},
        {"not a Boolean", "ParentFont = False", "ParentFont = No", "Label1.ParentFont",
         "ParentFont = No"},
        {"unknown colour", "Color = clBtnFace", "Color = clRed", "TestForm.Color", "Color = clRed"},
        {"unknown font colour", "Font.Color = clWindowText", "Font.Color = clHighlight",
         "TestForm.Font.Color", "clHighlight"},
        {"unknown font style",
         "[fsBold, fsItalic]",
         "[fsBold, fsBlink]",
         "Label1.Font.Style",
         "fsBlink",
         {"fsBlink"}},
        {"a font style that is no set", "[fsBold, fsItalic]", "fsBold", "Label1.Font.Style",
         "Font.Style = fsBold"},
        {"unknown charset", "DEFAULT_CHARSET", "GREEK_CHARSET", "TestForm.Font.Charset",
         "GREEK_CHARSET"},
        {"a font height of 0", "Font.Height = -16", "Font.Height = 0", "TestForm.Font.Height",
         "Font.Height = 0"},
        {"a positive font height", "Font.Height = -24", "Font.Height = 24", "Label1.Font.Height",
         "Font.Height = 24"},
        {"a font taller than any screen", "Font.Height = -24", "Font.Height = -32768",
         "Label1.Font.Height", "-32768"},
        {"no density", "PixelsPerInch = 96", "PixelsPerInch = 0", "TestForm.PixelsPerInch",
         "PixelsPerInch"},
        {"no text height", "TextHeight = 19", "TextHeight = -19", "TestForm.TextHeight",
         "TextHeight"},
        {"a negative width of the form", "Width = 300", "Width = -300", "TestForm.Width",
         "Width = -300"},
        {"a negative height of a control", "Height = 25", "Height = -25", "Button1.Height",
         "Height = -25"},
        {"a width beyond any screen",
         "Width = 100",
         "Width = 32768",
         "Edit1.Width",
         "32768",
         {"32767"}},
        {"a left edge beyond any screen", "Left = 180", "Left = 2147483647", "Edit2.Left",
         "2147483647"},
        {"a top edge beyond any screen", "Top = 20", "Top = -32768", "TestForm.Top", "-32768"},
        {"a handler named as text", "OnClick = Button1Click", "OnClick = 'Button1Click'",
         "Button1.OnClick", "OnClick"},
        {"unknown handler",
         "OnClick = Button1Click",
         "OnClick = Button9Click",
         "Button1.OnClick",
         "OnClick",
         {"Button9Click"}},
        {"an object with no field", "Edit2: TEdit", "Edit9: TEdit", "Edit9", "Edit9"},
        {"a field of another class",
         "Edit2: TEdit",
         "Edit2: TButton",
         "Edit2",
         "Edit2: TButton",
         {"TEdit", "TButton"}},
        {"a duplicate name", "Edit2: TEdit", "Edit1: TEdit", "Edit1",
         "object Edit1: TEdit\n    Left = 180"},
        {"a control holding another", "OnClick = Button1Click\n",
         "OnClick = Button1Click\n    object Inner: TLabel\n    end\n", "Button1",
         "Button1: TButton"},
        {"another form class",
         "TestForm: TTestForm",
         "TestForm: TForm1",
         "TestForm",
         "TestForm",
         {"TForm1", "TTestForm"}},
        {"a caption of no control",
         "FocusControl = Edit2",
         "FocusControl = Edit9",
         "Label1.FocusControl",
         "Edit9",
         {"Edit9"}},
        {"a caption of itself",
         "FocusControl = Edit2",
         "FocusControl = Label1",
         "Label1.FocusControl",
         "FocusControl = Label1",
         {"Label1", "focus"}},
        {"a caption of the form",
         "FocusControl = Edit2",
         "FocusControl = TestForm",
         "Label1.FocusControl",
         "FocusControl = TestForm",
         {"TestForm"}},
        {"a caption's control in quotes", "FocusControl = Edit2", "FocusControl = 'Edit2'",
         "Label1.FocusControl", "'Edit2'"},
        {"the last of two FocusControls counts",
         "FocusControl = Edit2",
         "FocusControl = Edit2\n    FocusControl = Nothing",
         "Label1.FocusControl",
         "Nothing",
         {"Nothing"}},
        {"FocusControl on a field",
         "AccessibleName = 'Первое'",
         "FocusControl = Button1",
         "Edit1.FocusControl",
         "FocusControl = Button1",
         {"TEdit"}},
        {"a name that is no text", "AccessibleName = 'Первое'", "AccessibleName = 5",
         "Edit1.AccessibleName", "AccessibleName"},
    };
    for (const BrokenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string broken = Replaced(kDefinition, row.find, row.replacement);
        const std::string where = std::string(TTestForm::kResource) + ":" +
                                  std::to_string(LineOf(broken, row.at)) + ": " +
                                  std::string(row.where) + ": ";
        FakeMaker maker;
        TTestForm form;
        try {
            form.Read(broken, maker);
            // Reached only when the reading threw nothing. The failure is recorded and the loop
            // goes on, so one run reports every row that is accepted by mistake.
            ADD_FAILURE() << "no EReadError";
        } catch (const EReadError& error) {
            const std::string& message = error.Message();
            EXPECT_EQ(message.substr(0, where.size()), where) << message;
            // Being longer than the expected start is the least asked of the rest; its wording is
            // left free but for the names in `named`.
            EXPECT_GT(message.size(), where.size()) << "says nothing of the fault";
            for (std::string_view named : row.named) {
                // The search begins after the start of the message, so a name that already stands
                // there does not count. For "a caption of itself", Label1 is in
                // "Label1.FocusControl" and must come up again in the explanation.
                EXPECT_NE(message.find(named, where.size()), std::string::npos)
                    << message << "\ndoes not name " << named;
            }
        }
    }
}

TEST(WalkForm, RejectsADefinitionThatLeavesAFieldEmpty) {
    // Has to match kDefinition to the character, indentation included, for Replaced to cut the
    // whole object out.
    const std::string_view edit2 =
        "  object Edit2: TEdit\n"
        "    Left = 180\n"
        "    Top = 24\n"
        "    Width = 90\n"
        "    Height = 27\n"
        "    TabOrder = 0\n"
        "  end\n";
    // Label1's FocusControl goes as well. Left in, it would name a control that is not there,
    // which is a fault of its own and not the one this test is about.
    const std::string definition =
        Replaced(Replaced(kDefinition, edit2, ""), "FocusControl = Edit2\n", "");
    FakeMaker maker;
    TTestForm form;
    try {
        form.Read(definition, maker);
        ADD_FAILURE() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), "test.form:1: TestForm: no object for the field Edit2");
    }
}

TEST(WalkForm, RejectsAClassTheBackendMakesNoControlOf) {
    FakeMaker maker;
    // The definition stays well formed and TButton is a class the form has a field for; only the
    // backend refuses it, by returning null.
    maker.missing = "TButton";
    TTestForm form;
    try {
        form.Read(kDefinition, maker);
        ADD_FAILURE() << "no EReadError";
    } catch (const EReadError& error) {
        const std::string at = ":" + std::to_string(LineOf(kDefinition, "Button1: TButton")) + ":";
        EXPECT_EQ(error.Message(), "test.form" + at + " Button1: unknown class TButton");
    }
}

}  // namespace
