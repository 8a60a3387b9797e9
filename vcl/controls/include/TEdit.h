// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "CaretBlink.h"
#include "TObject.h"
#include "WritableField.h"

// A single-line text field. Its text is read and written only as a whole.
// Entering it by any means but a left click selects all its text.
//
// A paste (Ctrl+V, Shift+Insert, the context menu's, the middle button's) or
// a drop that would make the text longer than LongestPastedText characters
// is refused whole: the text stays as it was, and a tooltip at the field
// says so and why. The toolkit's line edit lays out and keeps an undo step
// for every character, which at ten million takes a gigabyte and seconds a
// key; below the bound each step stays within a second.
class TEdit : public QLineEdit, public workarounds::WritableField, public TObject {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TEdit";
    static constexpr qsizetype LongestPastedText = 1'100'000;

    explicit TEdit(QWidget* parent = nullptr);

    // The whole text, in UTF-8. The toolkit's text() and setText() are
    // hidden: a field has one way to be read and written.
    std::string Text() const;
    void SetText(std::string_view text);
    QString text() const = delete;
    void setText(const QString&) = delete;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The one way the text is written: SetText's and an assistive
    // technology's.
    void WriteText(const QString& text) override;
    void UpdateCaretBlink();
    // Whether `pasted` in place of the selection keeps the text within the
    // bound; where not, says so at the field.
    bool Admits(qsizetype pasted);
    // Pastes the clipboard's text, or refuses it.
    void PasteWithin(QClipboard::Mode mode);

    workarounds::CaretBlink caretBlink_;
};
