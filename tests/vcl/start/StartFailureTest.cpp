#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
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

// A form whose definition, the resource named after `ClassName` in capitals,
// is broken in one way or another.
template <const char* ClassName>
class TBrokenForm : public TForm {
public:
    TBrokenForm() {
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

// The program's start, as its main block makes it, with a form of class Form.
template <class Form>
int Start() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Else the toolkit warns of its absence, on a line of its own.
    std::string runtime = (std::filesystem::temp_directory_path() / "start-failure-XXXXXX");
    if (mkdtemp(runtime.data()) == nullptr) {
        return 99;
    }
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    static char name[] = "vcl_start_failure_tests";
    std::array<char*, 2> argv = {name, nullptr};
    int argc = 1;
    TApplication application(argc, argv.data());
    Application->Initialize();
    Form* form = nullptr;
    Application->CreateForm(form);
    const int status = Application->Run();
    std::filesystem::remove_all(runtime);
    return status;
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
        {"a syntax error", Start<TBrokenForm<kSyntaxError>>, ":/TSYNTAXERROR", "'Broken",
         "BrokenForm.Caption: unterminated string"},
        {"an unknown property", Start<TBrokenForm<kUnknownProperty>>, ":/TUNKNOWNPROPERTY",
         "Colour", "Edit1.Colour: TEdit has no property Colour"},
        {"a bad value", Start<TBrokenForm<kBadValue>>, ":/TBADVALUE", "First",
         "Edit1.TabOrder: expected a whole number"},
        {"an out-of-range number", Start<TBrokenForm<kOutOfRange>>, ":/TOUTOFRANGE", "-558",
         "BrokenForm.Width: expected a width in pixels, from 0 to 32767, not -558"},
        {"no memory", Start<TOutOfMemoryForm>, nullptr, {}, "Out of memory"},
        {"a standard exception", Start<TStandardFailureForm>, nullptr, {}, "no fonts at all"},
        {"something that is no exception", Start<TOddFailureForm>, nullptr, {}, "Unknown failure"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::string expected = "vcl_start_failure_tests: ";
        if (row.resource != nullptr) {
            expected += std::string(row.resource) + ":" +
                        std::to_string(LineInResource(row.resource, row.marker)) + ": ";
        }
        expected += std::string(row.message) + "\n";
        const Outcome outcome = RunStart(row.start);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.standardError, expected);
    }
}

}  // namespace
