// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "ApplicationIcon.h"
#include "ApplicationTitle.h"
#include "CaughtFailure.h"
#include "DestroyedWindow.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "EventDispatch.h"
#include "ScaleFactor.h"
#include "ScreenDepth.h"
#include "StartUp.h"
#include "TForm.h"
#include "ToolkitStart.h"
#include "Utf8.h"
#include "WaylandFrame.h"

using controls::FromUtf8;
using controls::RunCatchingFailures;
using controls::SetFailureHandler;
using workarounds::RefuseUndrawableScreen;
using workarounds::ShowWithKnownFrame;

// Set on the constructor's first line and cleared on the destructor's last, so it already points
// here while the start runs and still does while the forms are destroyed.
TApplication* Application = nullptr;

// The toolkit's side of the application, kept out of the header.
struct TApplication::Toolkit {
    std::unique_ptr<RunningToolkit> running;
    std::vector<std::unique_ptr<TForm>> forms;
    // Points at a form that `forms` owns; the vector may move its pointers as it grows, but the
    // form stays where it is.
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
        if (toolkit_->mainForm == nullptr) {
            toolkit_->mainForm = form.get();
            // The first window's frame is known now, and nothing of it is on
            // the screen yet: a scale that no screen holds is bounded by it,
            // and the window placed again at the scale bounded.
            KeepScaleWithinScreen(form->StoredFrame());
            // A screen the toolkit cannot draw on ends the start here, in
            // one line, before a window is left undrawn; asked at the scale
            // bounded, which its probe's window takes.
            RefuseUndrawableScreen();
            form->Place();
            QObject::connect(form.get(), &TForm::Closed, &toolkit_->running->qt,
                             [this] { Terminate(); });
            WatchForDestruction(*form, [this] { EndWithoutWindow(); });
        }
        toolkit_->forms.push_back(std::move(form));
    });
}

int TApplication::Run() {
    if (exitStatus_ != 0 || MainForm() == nullptr) {
        return exitStatus_;
    }
    StartStep([this] {
        // The window's first showing is the start's last step. A platform
        // that cannot make the window widgets paint says so and goes on with
        // a window nothing shows (vkkhrdisplay makes Vulkan's alone): the
        // toolkit's word while it makes the window ends the start.
        HoldToolkitMessages(title_);
        TForm& form = *toolkit_->mainForm;
        try {
            ShowWithKnownFrame(form);
        } catch (...) {
            DropToolkitMessages();
            throw;
        }
        const QWindow* window = form.windowHandle();
        const QString said = FirstHeldMessage();
        if (window != nullptr && window->handle() != nullptr && said.isEmpty()) {
            ReleaseToolkitMessages();
        } else {
            DropToolkitMessages();
            throw std::runtime_error(
                "the platform \"" + QGuiApplication::platformName().toStdString() +
                "\" cannot show the window" + (said.isEmpty() ? "" : ": " + said.toStdString()));
        }
    });
    // The icon waits until the window is on its way to the screen: the
    // window manager takes it whenever it comes, and the window need not
    // wait for the picture to be decoded.
    QTimer::singleShot(0, &toolkit_->running->qt,
                       [] { QApplication::setWindowIcon(ApplicationIcon()); });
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
