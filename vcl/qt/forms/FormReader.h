// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "FormDefinition.h"
#include "FormWalk.h"
#include "WindowPlacement.h"

class Published;
class TForm;

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// The layout as the definition stores it, before any display is taken into
// account: kept, so that the form is laid out again, by the same rules, on
// each monitor it comes to.
struct StoredLayout {
    struct Control {
        QPointer<QWidget> widget;
        QRect bounds;
        bool ownFont = false;
        DefinedFont font;
    };
    QRect frame;
    DefinedFont font;
    std::optional<int> pixelsPerInch;
    std::optional<int> textHeight;
    std::vector<Control> controls;
};

// What reading leaves to the form itself: where its outer frame goes, the
// room and scale its controls were laid out for, by which the client area is
// to grow (LaidOutSize), the stored layout and the controls in the order that
// Tab visits them.
struct FormLayout {
    QRect frame;
    LayoutRoom room;
    LayoutScale scale;
    std::shared_ptr<const StoredLayout> stored;
    std::vector<QWidget*> tabOrder;
};

// Lays `form` out as `stored` says, for a monitor of `room`: first the
// form's font to the display's density, then the controls and their fonts to
// the height of text in that font and the desktop's text ratio, each bounded
// by the room (LayoutRatio). Returns the scale it laid the form out at.
LayoutScale LayOut(QWidget& form, const StoredLayout& stored, const LayoutRoom& room);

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
// The layout is made for the monitor of the stored frame (LayOut), not
// smaller than stored. Throws EReadError as WalkForm does.
FormLayout ReadForm(TForm& form, std::string_view className, const FormObject& definition,
                    std::string_view resource, const Published& published);

}  // namespace forms
