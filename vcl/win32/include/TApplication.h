// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TForm;

// The one application object of the process: it owns the forms, runs the
// message loop and shows every failure that leaves an event handler in
// Windows' own message box. Its title, the caption of its error boxes, comes
// from the executable's name.
//
// The program reads no command line. A form that cannot be created ends the
// start with a message box telling why and exit status 1.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Creates a form of class Form and stores it in `reference`; the first
    // form created is the main form. A form that cannot be created is
    // reported, and Run then ends at once with status 1.
    template <class Form>
    void CreateForm(Form*& reference) {
        AddForm([&reference] {
            auto form = std::make_unique<Form>();
            reference = form.get();
            return std::unique_ptr<TForm>(std::move(form));
        });
    }

    // Shows the main form and handles messages until the application is
    // terminated; returns the process's exit status: 0 once the main form
    // has closed, 1 after a failed start.
    int Run();
    void Terminate();

    // Shows a failure's message in an error box and lets the program go on.
    void ShowException(std::string_view message);

    // The title, in UTF-8.
    const std::string& Title() const { return title_; }
    TForm* MainForm() const;

private:
    void AddForm(const std::function<std::unique_ptr<TForm>()>& create);
    void ReportStartFailure(std::string_view message);

    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool startFailed_ = false;
};

// The application object, while it exists.
extern TApplication* Application;
