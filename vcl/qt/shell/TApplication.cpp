// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "CaughtFailure.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "EventDispatch.h"
#include "ExecutableTitle.h"
#include "StartUp.h"
#include "TForm.h"
#include "Utf8.h"

using controls::RunCatchingFailures;
using controls::SetFailureHandler;
using utf8::ToQString;

// Set at the very beginning of the constructor, before any step of the start can fail, and cleared
// at the end of the destructor. In between, each step of the start runs through Attempt, and the
// first failure leaves a status that makes the later steps and Run do nothing.
TApplication* Application = nullptr;

// What the application owns: the toolkit as the start leaves it running,
// and the forms. Kept out of the header.
struct TApplication::State {
    std::unique_ptr<shell::Runtime> runtime;
    // Declared after the runtime, so destroyed before it: the forms are widgets and must go while
    // the toolkit still runs.
    std::vector<std::unique_ptr<TForm>> forms;
    TForm* mainForm = nullptr;
};

TApplication::TApplication(int& argc, char** argv) {
    Application = this;
    // Static, so that the name outlives the constructor for whoever keeps the pointer.
    static char unnamed[] = "summator";
    char* programName = argc > 0 && argv[0] != nullptr ? argv[0] : unnamed;
    Attempt([this, programName] {
        // Named after the command until the toolkit knows the executable.
        title_ = shell::ApplicationTitle(QString::fromLocal8Bit(programName));
        auto runtime = shell::StartProgram(
            programName, title_, [this](std::string_view message) { ShowException(message); });
        // Made only once the toolkit has started: after a failed start it stays null, which
        // MainForm and the destructor check.
        state_ = std::make_unique<State>();
        state_->runtime = std::move(runtime);
        title_ = shell::ApplicationTitle(QCoreApplication::applicationFilePath());
    });
}

TApplication::~TApplication() {
    // Emptied first, so that a failure while the forms are destroyed is not handed to an object on
    // its way out.
    SetFailureHandler({});
    if (state_ != nullptr) {
        state_->forms.clear();
    }
    state_.reset();
    Application = nullptr;
}

void TApplication::Initialize() {}

TForm* TApplication::MainForm() const {
    return state_ != nullptr ? state_->mainForm : nullptr;
}

void TApplication::Attempt(const std::function<void()>& step) {
    if (exitStatus_ != 0) {
        return;
    }
    const bool done = RunCatchingFailures(step, [this](std::string_view message) {
        const QByteArray title = title_.toLocal8Bit();
        // The message is a view with no terminating zero, hence the length given with it.
        std::fprintf(stderr, "%s: %.*s\n", title.constData(), static_cast<int>(message.size()),
                     message.data());
    });
    if (!done) {
        exitStatus_ = 1;
    }
}

void TApplication::AddForm(const std::function<std::unique_ptr<TForm>()>& create) {
    Attempt([this, &create] {
        std::unique_ptr<TForm> form = create();
        form->setWindowIconText(title_);
        // Taken before the move below, which leaves `form` empty.
        TForm& made = *form;
        state_->forms.push_back(std::move(form));
        if (state_->mainForm == nullptr) {
            state_->mainForm = &made;
            QObject::connect(&made, &TForm::Closed, &state_->runtime->qt, [this] { Terminate(); });
            shell::StartMainForm(made, [this] { EndWithoutWindow(); });
        }
    });
}

int TApplication::Run() {
    // With no form and no failure the status is still 0, and the message loop is not entered.
    if (exitStatus_ != 0 || MainForm() == nullptr) {
        return exitStatus_;
    }
    Attempt([this] { shell::ShowMainForm(*state_->mainForm, title_); });
    if (exitStatus_ != 0) {
        return exitStatus_;
    }
    return QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::EndWithoutWindow() {
    // Not the user's closing: the window was taken from the program, as when
    // the display goes, and the program ends as it does then.
    const QByteArray title = title_.toLocal8Bit();
    std::fprintf(stderr, "%s: the window was destroyed by another program\n", title.constData());
    QCoreApplication::exit(1);
}

void TApplication::ShowException(std::string_view message) {
    // A handler that failed during a mouse press may leave the mouse grabbed, and the error box
    // would then get no clicks.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    shell::ShowErrorBox(MainForm(), title_, ToQString(shell::WithFullStop(message)));
}
