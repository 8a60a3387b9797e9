// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>
#include <string>
#include <string_view>

#include "CaretBlink.h"
#include "TObject.h"
#include "WritableField.h"

// A single-line text field. Its text is read and written only as a whole.
// Entering it by any means but a left click selects all its text.
//
// A paste (Ctrl+V, Shift+Insert, the context menu's, the middle button's) or
// a drop that would make the text cost more than LongestPastedText Latin
// characters to lay out (TextCost: a combining mark costs 64) is refused
// whole: the text stays as it was, and a tooltip at the field says so and
// why. So is, without the tooltip, a typed character, an input method's text
// or an assistive technology's write beyond the bound: every way in has the
// one bound. The toolkit's line edit lays out its whole line again at every
// key, and keeps an undo step for every character: the bound is where a key
// stays within a tenth of a second on a busy two-core machine. A paste too
// long to fit whatever its characters is refused before it is read
// (BoundedClipboard).
class TEdit : public QLineEdit, public workarounds::WritableField, public TObject {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TEdit";
    static constexpr qsizetype LongestPastedText = 100'000;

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
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The one way the text is written: SetText's and an assistive
    // technology's.
    void WriteText(const QString& text) override;
    bool PasteAt(qsizetype index) override;
    qsizetype LongestText() const override;
    void UpdateCaretBlink();
    // Whether `added` in place of the selection (at the caret, where none)
    // keeps the text within the bound.
    bool Fits(QStringView added) const;
    // The same for a paste; where it does not, says so at the field.
    bool Admits(QStringView pasted);
    // Says at the field that a paste of `pasted` characters (not known
    // where it was refused unread) was refused; `costlier` where its
    // characters cost more than Latin ones.
    void Refuse(std::optional<qsizetype> pasted, bool costlier);
    // Pastes the clipboard's text, or refuses it.
    void PasteWithin(QClipboard::Mode mode);

    workarounds::CaretBlink caretBlink_;
};
