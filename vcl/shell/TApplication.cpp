// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "ApplicationTitle.h"
#include "CaughtFailure.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "EventDispatch.h"
#include "StartUp.h"
#include "TForm.h"
#include "Utf8.h"

TApplication* Application = nullptr;

// The toolkit's side of the application, kept out of the header.
struct TApplication::Toolkit {
    std::unique_ptr<RunningToolkit> running;
    std::vector<std::unique_ptr<TForm>> forms;
    TForm* mainForm = nullptr;
};

TApplication::TApplication(int& argc, char** argv) {
    Application = this;
    static char unnamed[] = "summator";
    char* programName = argc > 0 && argv[0] != nullptr ? argv[0] : unnamed;
    StartStep([this, programName] {
        // Named after the command until the toolkit knows the executable.
        title_ = ApplicationTitle(QString::fromLocal8Bit(programName));
        auto running = StartToolkit(programName, title_,
                                    [this](std::string_view message) { ShowException(message); });
        toolkit_ = std::make_unique<Toolkit>();
        toolkit_->running = std::move(running);
        title_ = ApplicationTitle(QCoreApplication::applicationFilePath());
    });
}

TApplication::~TApplication() {
    SetFailureHandler({});
    if (toolkit_ != nullptr) {
        toolkit_->forms.clear();
    }
    toolkit_.reset();
    Application = nullptr;
}

void TApplication::Initialize() {}

TForm* TApplication::MainForm() const {
    return toolkit_ != nullptr ? toolkit_->mainForm : nullptr;
}

void TApplication::StartStep(const std::function<void()>& step) {
    if (exitStatus_ != 0) {
        return;
    }
    const bool done = RunCatchingFailures(step, [this](std::string_view message) {
        const QByteArray title = title_.toLocal8Bit();
        std::fprintf(stderr, "%s: %.*s\n", title.constData(), static_cast<int>(message.size()),
                     message.data());
    });
    if (!done) {
        exitStatus_ = 1;
    }
}

void TApplication::AddForm(const std::function<std::unique_ptr<TForm>()>& create) {
    StartStep([this, &create] {
        std::unique_ptr<TForm> form = create();
        form->setWindowIconText(title_);
        TForm& made = *form;
        toolkit_->forms.push_back(std::move(form));
        if (toolkit_->mainForm == nullptr) {
            toolkit_->mainForm = &made;
            QObject::connect(&made, &TForm::Closed, &toolkit_->running->qt,
                             [this] { Terminate(); });
            StartMainForm(made, [this] { EndWithoutWindow(); });
        }
    });
}

int TApplication::Run() {
    if (exitStatus_ != 0 || MainForm() == nullptr) {
        return exitStatus_;
    }
    StartStep([this] { ShowMainForm(*toolkit_->mainForm, title_); });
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
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    ShowErrorBox(MainForm(), title_, FromUtf8(WithFullStop(message)));
}
