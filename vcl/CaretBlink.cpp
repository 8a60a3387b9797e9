#include "CaretBlink.h"

#include <QtWidgets/private/qwidgetlinecontrol_p.h>
#include <QLineEdit>

namespace {

// Far beyond any number, and short enough that a blink costs a small part
// of a millisecond.
constexpr qsizetype kLongestBlinkingText = 10'000;

}  // namespace

void CaretBlink::Update(QLineEdit& field) {
    const bool hold = field.hasFocus() && field.text().size() > kLongestBlinkingText;
    // The toolkit starts the blinking again each time the field gets the
    // focus, so holding is done every time; letting go only once.
    if (!hold && !held_) {
        return;
    }
    // The toolkit offers no public switch for one field's blinking: it is
    // the field's own line control, its child, that blinks.
    auto* const control =
        field.findChild<QWidgetLineControl*>(QString(), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        return;
    }
    held_ = hold;
    // Held, the caret stays shown. Let go, it blinks again only in a field
    // that has the focus, as the toolkit would have it.
    control->setBlinkingCursorEnabled(!hold && field.hasFocus());
}
