#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Published.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TForm.h"

namespace {

// A form whose definition names a property that a field does not have.
class TBrokenForm : public TForm {
public:
    TBrokenForm() {
        Published published;
        published.Field("Edit1", Edit1);
        ReadDefinition("TBrokenForm", published);
    }

    TEdit* Edit1 = nullptr;
};

// A definition that cannot be read stops the start: the reason goes to
// standard error, naming where it stands, and the run ends at once with a
// status that is not 0, showing no window.
TEST(StartFailure, ReportsTheBrokenDefinitionAndEndsWithStatusOne) {
    TBrokenForm* form = nullptr;
    testing::internal::CaptureStderr();
    Application->CreateForm(form);
    const std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(reported, Application->Title().toStdString() +
                            ": :/TBROKENFORM: line 4: Edit1.Colour: TEdit has no property "
                            "Colour\n");
    EXPECT_EQ(Application->Run(), 1);
}

}  // namespace
