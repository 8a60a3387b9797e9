/*
 * Ties the toolkit's application object to the forms made at start-up. AddForm builds each form
 * and keeps it, and Run shows the first one and enters the message loop. A form that throws an
 * Exception while being made sets the exit status to 1, after which later AddForm calls and Run
 * return at once. Failures given to HandleException end as an error box over the main form.
 */
#include "TApplication.h"

#include <QLibraryInfo>
#include <QWidget>
#include <cstdio>

#include "ApplicationIcon.h"
#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "ErrorMessage.h"
#include "Exception.h"
#include "TForm.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv), title_(ApplicationTitle(QCoreApplication::applicationFilePath())) {
    Application = this;
    // The main form's closing ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ApplicationIcon());
    // The file is named, not sought among the installed translations, so
    // starting stays quick.
    if (toolkitTexts_.load(QStringLiteral("qtbase_ru.qm"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkitTexts_);
    }
}

TApplication::~TApplication() {
    // Done by hand so that the forms' destructors run while Application still points here; left to
    // the members' own destruction, they would run after it is cleared.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(const std::function<std::unique_ptr<TForm>()>& create) {
    if (exitStatus_ != 0) {
        return;
    }
    try {
        std::unique_ptr<TForm> form = create();
        form->setWindowIconText(title_);
        if (mainForm_ == nullptr) {
            // A plain pointer to a form that forms_ owns from the next step on.
            mainForm_ = form.get();
        }
        forms_.push_back(std::move(form));
    } catch (const Exception& failure) {
        std::fprintf(stderr, "%s: %s\n", title_.toLocal8Bit().constData(),
                     failure.Message().c_str());
        exitStatus_ = 1;
    }
}

int TApplication::Run() {
    if (exitStatus_ != 0 || mainForm_ == nullptr) {
        return exitStatus_;
    }
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::HandleException(std::exception_ptr failure) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& exception) {
            ShowException(exception.Message());
        } catch (const std::exception& exception) {
            ShowException(exception.what());
        } catch (...) {
            ShowException("Unknown failure");
        }
    } catch (...) {
        // Showing failed too, for want of memory: nothing is left to tell it with.
    }
}

void TApplication::ShowException(std::string_view message) {
    // A widget that has grabbed the mouse would keep clicks from reaching the error box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    ShowErrorBox(mainForm_, title_, QString::fromStdString(WithFullStop(message)));
}
