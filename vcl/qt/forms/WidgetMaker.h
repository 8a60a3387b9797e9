// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QPalette>
#include <memory>
#include <string_view>

#include "FormWalk.h"

class TForm;

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// The form and its controls as Qt's widgets, for the shared reading of a
// definition (WalkForm); for the form reader alone.
class WidgetMaker final : public FormMaker {
public:
    explicit WidgetMaker(TForm& form);
    ~WidgetMaker() override;

    MadeObject& Form(std::string_view name) override;
    std::unique_ptr<MadeObject> MakeControl(std::string_view className,
                                            std::string_view name) override;

private:
    TForm& form_;
    std::unique_ptr<MadeObject> made_;
};

// The widget a control or form read by a WidgetMaker stands on.
QWidget& WidgetOf(MadeObject& made);

// The palette's role of a system colour.
QPalette::ColorRole ColourRole(SystemColour colour);

}  // namespace forms
