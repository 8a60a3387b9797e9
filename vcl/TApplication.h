#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ScaleFactor.h"

class TForm;

// The one application object of the process: it owns the forms, runs the
// message loop and shows every failure that leaves an event handler. Its
// title, the caption of its error boxes, comes from the executable's name.
// The toolkit's own texts, such as a field's context menu, are in Russian, as
// the interface is, wherever the toolkit's Russian translation is installed.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Creates a form of class Form and stores it in `reference`; the first
    // form created is the main form. A form whose definition cannot be read
    // is reported on standard error, and Run then ends at once with status 1.
    template <class Form>
    void CreateForm(Form*& reference) {
        AddForm([&reference] {
            auto form = std::make_unique<Form>();
            reference = form.get();
            return std::unique_ptr<TForm>(std::move(form));
        });
    }

    // Shows the main form and handles messages until the application is
    // terminated; returns the process's exit status.
    int Run();
    void Terminate();

    // Shows the failure in an error box and lets the program go on.
    void HandleException(std::exception_ptr failure) noexcept;
    void ShowException(std::string_view message);

    const QString& Title() const { return title_; }
    TForm* MainForm() const { return mainForm_; }

private:
    void AddForm(const std::function<std::unique_ptr<TForm>()>& create);

    PaintableScaleFactor scaleFactor_;  // before the toolkit starts
    QApplication qt_;
    QTranslator toolkitTexts_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    int exitStatus_ = 0;
};

// The application object, while it exists.
extern TApplication* Application;
