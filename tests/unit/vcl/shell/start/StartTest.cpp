// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "DefinitionText.h"
#include "Published.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TForm.h"

namespace {

// A form whose definition is the resource named after `ClassName` in
// capitals: broken in one way or another, or well formed.
template <const char* ClassName>
class TDefinedForm : public TForm {
public:
    TDefinedForm() {
        Published published;
        published.Field("Edit1", Edit1);
        ReadDefinition(ClassName, published);
    }

    TEdit* Edit1 = nullptr;
};

constexpr char kSyntaxError[] = "TSyntaxError";
constexpr char kUnknownProperty[] = "TUnknownProperty";
constexpr char kBadValue[] = "TBadValue";
constexpr char kOutOfRange[] = "TOutOfRange";

// Forms that fail as they are made, with what is no Exception.
class TOutOfMemoryForm : public TForm {
public:
    TOutOfMemoryForm() { throw std::bad_alloc(); }
};
class TStandardFailureForm : public TForm {
public:
    TStandardFailureForm() { throw std::runtime_error("no fonts at all"); }
};
class TOddFailureForm : public TForm {
public:
    TOddFailureForm() { throw 42; }
};

// What every start here runs in: the offscreen platform and a runtime folder
// of its own, since the toolkit warns of its absence on a line of its own.
// The folder goes when the start is over.
class StartEnvironment {
public:
    StartEnvironment() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (mkdtemp(runtime_.data()) != nullptr) {
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_));
        }
    }
    ~StartEnvironment() { std::filesystem::remove_all(runtime_); }
    StartEnvironment(const StartEnvironment&) = delete;
    StartEnvironment& operator=(const StartEnvironment&) = delete;

private:
    std::string runtime_ = std::filesystem::temp_directory_path() / "start-XXXXXX";
};

// The application object, made as the program makes it.
class StartedApplication {
public:
    StartedApplication() : application_(argc_, argv_.data()) { Application->Initialize(); }

private:
    StartEnvironment environment_;
    static inline char name_[] = "vcl_start_tests";
    std::array<char*, 2> argv_ = {name_, nullptr};
    int argc_ = 1;
    TApplication application_;
};

// What a start that failed returns when the form that failed is left behind.
constexpr int kAFormRemained = 3;

// The program's start, as its main block makes it, with a form of class Form
// that fails to be made.
template <class Form>
int Start() {
    const StartedApplication started;
    Form* form = nullptr;
    Application->CreateForm(form);
    if (form != nullptr || Application->MainForm() != nullptr) {
        return kAFormRemained;
    }
    return Application->Run();
}

struct Outcome {
    int status = -1;  // the exit status; -1 when the process did not exit
    std::string standardError;
};

// Runs `start` in a process of its own and tells how it ended.
Outcome RunStart(int (*start)()) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        _exit(start());
    }
    close(pipe[1]);
    Outcome outcome;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        outcome.standardError.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The line of `marker` in the definition the resource holds.
int LineInResource(const char* resource, std::string_view marker) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::logic_error(std::string("no resource ") + resource);
    }
    const QByteArray text = file.readAll();
    return LineOf(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                  marker);
}

struct FailureRow {
    std::string_view name;
    int (*start)();
    // What the one line says after the program's title, its resource and
    // line apart; `marker` stands on the line a definition error names.
    const char* resource;
    std::string_view marker;
    std::string_view message;
};

// A start that fails reports the reason on standard error in one line and
// ends with status 1, showing no window.
TEST(StartFailure, ReportsEveryFailureInOneLineAndEndsWithStatusOne) {
    const std::vector<FailureRow> rows = {
        {"a syntax error", Start<TDefinedForm<kSyntaxError>>, ":/TSYNTAXERROR", "'Broken",
         "BrokenForm.Caption: unterminated string"},
        {"an unknown property", Start<TDefinedForm<kUnknownProperty>>, ":/TUNKNOWNPROPERTY",
         "Colour", "Edit1.Colour: TEdit has no property Colour"},
        {"a bad value", Start<TDefinedForm<kBadValue>>, ":/TBADVALUE", "First",
         "Edit1.TabOrder: expected a whole number"},
        {"an out-of-range number", Start<TDefinedForm<kOutOfRange>>, ":/TOUTOFRANGE", "-558",
         "BrokenForm.Width: expected a width in pixels, from 0 to 32767, not -558"},
        {"no memory", Start<TOutOfMemoryForm>, nullptr, {}, "Out of memory"},
        {"a standard exception", Start<TStandardFailureForm>, nullptr, {}, "no fonts at all"},
        {"something that is no exception", Start<TOddFailureForm>, nullptr, {}, "Unknown failure"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::string expected = "vcl_start_tests: ";
        if (row.resource != nullptr) {
            expected += std::string(row.resource) + ":" +
                        std::to_string(LineInResource(row.resource, row.marker)) + ": ";
        }
        expected += std::string(row.message) + "\n";
        const Outcome outcome = RunStart(row.start);
        EXPECT_EQ(outcome.status, 1) << "3: the form that failed was left behind";
        EXPECT_EQ(outcome.standardError, expected);
    }
}

constexpr char kWellFormed[] = "TWellFormed";

// How the start below ended.
enum IconOutcome { kIconOnTheWindow = 0, kIconBeforeTheWindow = 2, kNoIcon = 3, kNoStart = 4 };

// Starts with a well-formed form and looks at the program's icon before the
// window shows and once the loop has run a little; ends the loop then.
int StartAndLookAtTheIcon() {
    const StartedApplication started;
    TDefinedForm<kWellFormed>* form = nullptr;
    Application->CreateForm(form);
    if (form == nullptr) {
        return kNoStart;
    }
    const bool iconBeforeTheWindow = !QApplication::windowIcon().isNull();
    int outcome = kNoIcon;
    // Queued before the loop starts, this looks once more after whatever the
    // start queued behind it.
    QTimer::singleShot(0, form, [form, &outcome] {
        QTimer::singleShot(0, form, [form, &outcome] {
            if (form->isVisible() && !form->windowIcon().isNull() &&
                form->windowHandle() != nullptr && !form->windowHandle()->icon().isNull()) {
                outcome = kIconOnTheWindow;
            }
            form->Close();
        });
    });
    if (Application->Run() != 0) {
        return kNoStart;
    }
    return iconBeforeTheWindow ? kIconBeforeTheWindow : outcome;
}

// The program's icon comes once the window is on its way to the screen, so
// that the start does not wait for it, and the window then shows it.
TEST(Start, TheWindowGetsTheIconOnceItIsUp) {
    const Outcome outcome = RunStart(StartAndLookAtTheIcon);
    EXPECT_EQ(outcome.status, kIconOnTheWindow)
        << "2: the icon came before the window; 3: the window has no icon; 4: no start";
    EXPECT_EQ(outcome.standardError, "");
}

}  // namespace
