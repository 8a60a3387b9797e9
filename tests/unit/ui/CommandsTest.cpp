// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EConvertError.h"
#include "SumFailures.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"

namespace {

// Calls the form's button handlers directly, without showing the window, and checks the text of
// the three fields afterwards. A test fills the fields, runs a handler and compares all three, so
// a disturbed addend is caught as well as a wrong sum. An invalid addend reaches the test as an
// EConvertError thrown out of the handler. This text stands in the sum field beforehand to show
// whether the handler wrote there.
constexpr const char* kTypedByUser = "typed by the user";

struct Fields {
    std::string edit1;
    std::string edit2;
    std::string edit3;
};

void Fill(TForm1& form, const Fields& fields) {
    form.Edit1->SetText(fields.edit1);
    form.Edit2->SetText(fields.edit2);
    form.Edit3->SetText(fields.edit3);
}

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others.
void ExpectFields(const TForm1& form, const Fields& expected) {
    EXPECT_EQ(form.Edit1->Text(), expected.edit1);
    EXPECT_EQ(form.Edit2->Text(), expected.edit2);
    EXPECT_EQ(form.Edit3->Text(), expected.edit3);
}

struct SumCase {
    std::string name;
    std::string first;
    std::string second;
    std::string sum;
};

TEST(SumCommand, WritesTheSumAndLeavesTheAddendsAsTyped) {
    // The sum is 32-bit and wraps: 2147483647 + 1 gives -2147483648. Prefixed addends are
    // hexadecimal, so 0x1f and x10 are 31 + 16 = 47, and $FFFFFFFF reads as -1, which makes 0 with
    // 1.
    const std::vector<SumCase> cases = {
        {"decimal", "2", "3", "5"},
        {"signed decimal", "-42", "+7", "-35"},
        {"hexadecimal plus decimal", "$FF", "1", "256"},
        {"$10 plus 10", "$10", "10", "26"},
        {"x and 0x prefixes", "0x1f", "x10", "47"},
        {"overflow wraps to the minimum", "2147483647", "1", "-2147483648"},
        {"underflow wraps to the maximum", "-2147483648", "-1", "2147483647"},
        {"$FFFFFFFF is -1", "$FFFFFFFF", "1", "0"},
        {"leading spaces in the first addend", "  15", "1", "16"},
        {"leading space in the second addend", "15", " 1", "16"},
    };
    for (const SumCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new form for each row, so no text is left over from the row before.
        TForm1 form;
        Fill(form, {row.first, row.second, kTypedByUser});
        form.Button1Click(form.Button1);
        ExpectFields(form, {row.first, row.second, row.sum});
    }
}

TEST(SumCommand, FailureNamesTheFirstInvalidAddendAndChangesNoField) {
    for (const SumFailure& row : SumFailures()) {
        SCOPED_TRACE(row.name);
        TForm1 form;
        const Fields before{row.first, row.second, kTypedByUser};
        Fill(form, before);
        try {
            form.Button1Click(form.Button1);
            // Reached only when the handler returns normally; an exception of another type leaves
            // the test and GoogleTest reports it.
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), row.message);
        }
        ExpectFields(form, before);
    }
}

TEST(SumCommand, FailureKeepsAnEarlierSumThatNoLongerMatches) {
    TForm1 form;
    Fill(form, {"40", "2", ""});
    form.Button1Click(form.Button1);
    form.Edit2->SetText("2x");
    EXPECT_THROW(form.Button1Click(form.Button1), EConvertError);
    // The 42 is left from 40 + 2: a failed conversion must not clear or rewrite the sum field.
    ExpectFields(form, {"40", "2x", "42"});
}

TEST(SumCommand, TwiceOnTheSameAddendsGivesTheSameSum) {
    TForm1 form;
    // $7FFFFFFF is 2147483647; twice that is 4294967294, which wraps to -2. The second press must
    // work from the addends again and not build on the earlier sum.
    Fill(form, {"$7FFFFFFF", "$7FFFFFFF", ""});
    form.Button1Click(form.Button1);
    ExpectFields(form, {"$7FFFFFFF", "$7FFFFFFF", "-2"});
    form.Button1Click(form.Button1);
    ExpectFields(form, {"$7FFFFFFF", "$7FFFFFFF", "-2"});
}

TEST(ClearCommand, EmptiesAllThreeFields) {
    TForm1 form;
    Fill(form, {"12a", "$FF", "255"});
    form.Button3Click(form.Button3);
    ExpectFields(form, {"", "", ""});
}

TEST(ClearCommand, OnEmptyFieldsChangesNothing) {
    TForm1 form;
    form.Button3Click(form.Button3);
    ExpectFields(form, {"", "", ""});
}

}  // namespace
