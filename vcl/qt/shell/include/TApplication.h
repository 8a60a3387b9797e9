// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class TForm;

// The one application object of the process: it owns the forms, runs the
// message loop and shows every failure that leaves an event handler. Its
// title, the caption of its error boxes, comes from the executable's name.
// The toolkit's own texts, such as a field's context menu, are in Russian, as
// the interface is, wherever the toolkit's Russian translation is installed.
//
// The program reads no command line: the toolkit is given the program's name
// alone, so that its options (-style, -reverse, ...) change nothing; its
// environment variables, the desktop's settings, still count. Every failure
// before the window shows, a display that cannot be opened included, ends
// the start with one line on standard error and exit status 1.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Creates a form of class Form and stores it in `reference`; the first
    // form created is the main form. A form that cannot be created, for its
    // definition or any other failure, is reported on standard error, and
    // Run then ends at once with status 1.
    template <class Form>
    void CreateForm(Form*& reference) {
        AddForm([&reference] {
            auto form = std::make_unique<Form>();
            reference = form.get();
            return std::unique_ptr<TForm>(std::move(form));
        });
    }

    // Shows the main form and handles messages until the application is
    // terminated; returns the process's exit status: 0 once the main form has
    // closed, 1 where its window went without closing (destroyed by another
    // program) and after a failed start.
    int Run();
    void Terminate();

    // Shows a failure's message in an error box and lets the program go on.
    void ShowException(std::string_view message);

    const QString& Title() const { return title_; }
    TForm* MainForm() const;

private:
    struct State;

    void AddForm(const std::function<std::unique_ptr<TForm>()>& create);
    // Ends the message loop with status 1 once the main form's window is
    // gone without the form closing.
    void EndWithoutWindow();
    // Runs one part of the start (StartUp.h) or of making a form; a failure
    // is reported on standard error and fails the start.
    void Attempt(const std::function<void()>& step);

    QString title_;
    std::unique_ptr<State> state_;
    int exitStatus_ = 0;
};

// The application object, while it exists.
extern TApplication* Application;
