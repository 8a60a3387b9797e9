// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "AccessibleName.h"
#include "FormDefinition.h"
#include "FormReader.h"
#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"

using forms::ParseFormDefinition;
using forms::ReadForm;

namespace {

// Captions that stand for the controls defined after them, and a field named
// outright.
constexpr std::string_view kDefinition = R"(object CaptionForm: TCaptionForm
  object Label1: TLabel
    Caption = 'Число'
    FocusControl = Edit1
  end
  object Label2: TLabel
    Caption = 'Команда'
    FocusControl = Button1
  end
  object Label3: TLabel
    Caption = 'Итог'
    FocusControl = Edit2
  end
  object Edit1: TEdit
    TabOrder = 0
  end
  object Button1: TButton
    Caption = 'Жми'
    TabOrder = 1
  end
  object Edit2: TEdit
    AccessibleName = 'Итог сложения'
    TabOrder = 2
  end
end
)";

// A form with one member for each object in the definition, filled by reading a text rather than
// by the constructor, so that a test decides when the controls come into being.
class TCaptionForm : public TForm {
public:
    static constexpr std::string_view ClassName = "TCaptionForm";
    static constexpr std::string_view kResource = "captions.form";

    void Read(std::string_view text) {
        // Ties each object's name in the definition to the member that receives it. The names must
        // match the definition's spelling, and the binding has to be complete before ReadForm uses
        // it.
        Published published;
        published.Field("Label1", Label1)
            .Field("Label2", Label2)
            .Field("Label3", Label3)
            .Field("Edit1", Edit1)
            .Field("Button1", Button1)
            .Field("Edit2", Edit2);
        ReadForm(*this, ClassName, ParseFormDefinition(text, kResource), kResource, published);
    }

    // Null until Read has run; the tests dereference these only afterwards.
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit2 = nullptr;
};

struct CaptionRow {
    std::string name;
    TLabel* label;
    QWidget* control;
    QString accessibleName;
};

// The labels precede their controls in the definition, so Label1 names Edit1 before that object
// has been met. The link can therefore only be made once the later controls exist.
TEST(FocusControl, MakesTheCaptionTheNameOfTheControlItNames) {
    TCaptionForm form;
    form.Read(kDefinition);
    // Built after Read because the rows copy the pointers as they are at this moment.
    const std::vector<CaptionRow> rows = {
        {"a field defined later", form.Label1, form.Edit1, QStringLiteral("Число")},
        {"a button keeps its own caption", form.Label2, form.Button1, QStringLiteral("Жми")},
        {"a field named outright", form.Label3, form.Edit2, QStringLiteral("Итог сложения")},
    };
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The link and the name are checked apart: Label2 is tied to Button1, yet the button is
        // still called by its own caption, and Edit2 by its AccessibleName.
        EXPECT_EQ(row.label->buddy(), row.control);
        EXPECT_EQ(test_support::AccessibleName(row.control), row.accessibleName);
    }
}

TEST(FocusControl, LeavesTheCaptionAsItIs) {
    TCaptionForm form;
    form.Read(kDefinition);
    EXPECT_EQ(test_support::AccessibleName(form.Label1), QStringLiteral("Число"));
    // Standing for a field does not make the label a stop of its own for the keyboard.
    EXPECT_EQ(form.Label1->focusPolicy(), Qt::NoFocus);
}

}  // namespace
