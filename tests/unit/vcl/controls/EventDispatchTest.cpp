// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "EConvertError.h"
#include "EventDispatch.h"
#include "Exception.h"
#include "ReferenceMessage.h"
#include "TButton.h"

using controls::DispatchEvent;
using controls::SetFailureHandler;

namespace {

// Records what reaches the failure handler while it lives.
class RecordedFailures {
public:
    RecordedFailures() {
        // The handler holds `this`, which is why the copies are deleted below. Each message is
        // copied into a string, as a view may not outlive the call.
        SetFailureHandler([this](std::string_view message) { messages.emplace_back(message); });
    }
    // An empty handler takes the place of the one holding `this`, which would otherwise point to a
    // destroyed object.
    ~RecordedFailures() { SetFailureHandler({}); }
    RecordedFailures(const RecordedFailures&) = delete;
    RecordedFailures& operator=(const RecordedFailures&) = delete;

    std::vector<std::string> messages;
};

struct FailureRow {
    std::string_view name;
    // A plain function pointer, so the lambdas in the rows must capture nothing.
    void (*fail)();
    std::string message;
};

// A button works without an application object: what its handler throws
// goes to whatever handler is installed, by message, and the click is over.
TEST(EventDispatch, HandsEveryFailureOfAClickToTheInstalledHandler) {
    const std::vector<FailureRow> rows = {
        {"an Exception", [] { throw Exception("Something broke"); }, "Something broke"},
        {"a conversion failure", [] { throw EConvertError("12a"); }, ReferenceMessage("12a")},
        {"a std::exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"not an exception at all", [] { throw 42; }, "Unknown failure"},
    };
    QWidget window;
    // The window owns the button and deletes it when the test ends.
    auto* button = new TButton(&window);
    window.show();
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so that the messages start empty.
        const RecordedFailures failures;
        button->OnClick = [&row](TObject*) { row.fail(); };
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing the whole list demands exactly one message: a failure that is lost or reported
        // twice fails the row.
        EXPECT_EQ(failures.messages, std::vector<std::string>{row.message});
    }
}

TEST(EventDispatch, AHandlerThatFailsItselfIsDropped) {
    // The first event's failure calls this handler, which throws in its turn. The test gets to the
    // second event only if that exception does not leave DispatchEvent.
    SetFailureHandler([](std::string_view) { throw std::bad_alloc(); });
    bool ranOn = false;
    DispatchEvent([] { throw Exception("first"); });
    DispatchEvent([&ranOn] { ranOn = true; });
    // The handler outlives the test unless cleared, and the next test needs none installed.
    SetFailureHandler({});
    EXPECT_TRUE(ranOn);
}

TEST(EventDispatch, WithNoHandlerAFailureGoesToStandardError) {
    testing::internal::CaptureStderr();
    DispatchEvent([] { throw Exception("nobody listens"); });
    // The message is expected alone on its line, with nothing before it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "nobody listens\n");
}

}  // namespace
