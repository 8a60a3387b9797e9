// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QRect>
#include <string_view>
#include <vector>

#include "FormDefinition.h"

class Published;
class TForm;

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// What reading leaves to the form itself: where its outer frame goes, the
// ratio by which the controls were scaled to the text (measured over designed
// height, times the desktop's text ratio), by which the client area is to grow, and the controls in
// the order that Tab visits them.
struct FormLayout {
    QRect frame;
    int measuredTextHeight = 1;
    int designedTextHeight = 1;
    std::vector<QWidget*> tabOrder;
};

// Builds `form` as `definition`, read from `resource`, describes it, through
// the shared reading of definitions (WalkForm), with Qt's widgets: each
// control a child of the form. A label's FocusControl names the control it
// captions, which becomes its buddy: assistive technologies then know it by
// the label's caption unless the control's AccessibleName gives another
// name. At the end the layout is adapted to the display, whose density is
// taken in Qt's device-independent pixels, and to the desktop's text size
// where that is larger than the toolkit's own (DesktopTextRatio).
// `className` is the form's own class, which the definition must name.
//
// A number must be one a window can use: coordinates from -32767 to 32767
// pixels, sizes and character heights up to 32767 pixels (what the X protocol
// can place and size, more than any screen shows), sizes not negative.
//
// Throws EReadError as WalkForm does.
FormLayout ReadForm(TForm& form, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published);

}  // namespace forms
