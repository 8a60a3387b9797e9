#pragma once

class QLineEdit;

// Lets the caret of a focused field blink only while its text is short. The
// toolkit draws a field by measuring and drawing its whole line again, for a
// blink of the caret too, so a blinking caret in a text of a million
// characters would keep a core busy for as long as the field had the focus.
// Beyond that length the caret stands still: while nobody types, nothing is
// drawn. A field keeps one and calls Update whenever its text or its focus
// has changed; with a short text it leaves the toolkit's blinking alone.
class CaretBlink {
public:
    void Update(QLineEdit& field);

private:
    bool held_ = false;
};
