// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "EditAccessibility.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRectF>
#include <QValidator>

namespace {

// Describes a QLineEdit to assistive technologies and lets them read, select and edit its text.
// The toolkit calls the factory at the end, which makes one interface per field; interface_cast
// then hands out the text and editing parts. Nothing is cached: each answer is read from the
// widget at the time of the call, and each edit is written back to it. The echo mode governs what
// may be told: outside Normal the content is withheld, and the value is at most a row of
// asterisks.
class EditAccessibility : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit EditAccessibility(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        // The base class reports the objects connected to these signals as ones the field
        // controls.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Tries the field's own value first, then the base class's answer, and for a description the
    // placeholder last, so an explicitly set description wins over the placeholder.
    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value) {
            if (edit()->echoMode() == QLineEdit::Normal) {
                text = edit()->text();
            } else if (edit()->echoMode() != QLineEdit::NoEcho) {
                // Only the length is told: "abc" reads as "***". Under NoEcho even that is left
                // out.
                text = QString(edit()->text().size(), QLatin1Char('*'));
            }
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(kind);
        }
        if (text.isEmpty() && kind == QAccessible::Description) {
            text = edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString candidate = text;
        int position = 0;
        // A value the validator finds merely Intermediate is refused too, and the field keeps its
        // text. The validator may rewrite its argument, so the candidate is what gets set, not the
        // text passed in.
        if (const QValidator* validator = edit()->validator();
            validator != nullptr &&
            validator->validate(candidate, position) != QValidator::Acceptable) {
            return;
        }
        edit()->setText(candidate);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly()) {
            state.readOnly = true;
        } else {
            state.editable = true;
        }
        // True for each mode but Normal, NoEcho and PasswordEchoOnEdit included.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The result is a void pointer, so each cast must first move to the right base: with several
    // bases their addresses differ, and a plain `this` would be read as the wrong interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    // The field has no formatting: its whole text is one run, whatever the
    // offset asked about.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    QString text(int startOffset, int endOffset) const override {
        // The order check matters because mid() takes a length of -1 as "to the end": offsets 5
        // and 4 would otherwise return all the text from 5 on. The end is exclusive, so 0 and 3
        // give the first three characters.
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }

    // A hidden text has no words or lines to tell; -2 stands for the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (Hidden(startOffset, endOffset)) {
            return {};
        }
        // The base class finds the boundaries itself, working on this object's text() and
        // characterCount().
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                          endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (Hidden(startOffset, endOffset)) {
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                         endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (Hidden(startOffset, endOffset)) {
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }

    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // A line edit has one selection at most, so 0 is the only index the selection methods act on.
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override {
        // Replaces the selection there is, as the field cannot hold a second.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // The field wants a start and a length, not two offsets: 2 to 5 becomes start 2,
            // length 3.
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    // Measured from the caret, the one place in the line whose position the
    // field tells: the text may be scrolled within it.
    QRect characterRect(int offset) const override {
        // The displayed text, not the real one, so that widths match the masking characters on
        // screen. Under NoEcho it is empty, and the check below refuses every offset.
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QRectF caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        const int cursor = edit()->cursorPosition();
        const QFontMetricsF metrics(edit()->font());
        qreal left = caret.center().x();
        // With the caret at 2, offset 4 lies right of it by the width of characters 2 and 3, and
        // offset 0 lies left of it by the width of characters 0 and 1.
        if (offset >= cursor) {
            left += metrics.horizontalAdvance(shown.mid(cursor, offset - cursor));
        } else {
            left -= metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
        }
        const qreal width = metrics.horizontalAdvance(shown.mid(offset, 1));
        const QRect local = QRectF(left, caret.top(), width, caret.height()).toAlignedRect();
        // Only the corner is mapped to the screen; the size is the same in both coordinate
        // systems.
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }

    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        // The field scrolls by following its caret. The second call decides where the caret stays,
        // at startIndex, and any selection is lost.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        // text() returns a copy, so the change reaches the field only through setText, which also
        // moves the caret to the end and clears the undo history. The two other edits below work
        // the same way.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // On "12+3", offsets 0 and 2 with "45" give "45+3".
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The unchecked cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // When it returns true it has already set both offsets to -1, so callers can return at once.
    bool Hidden(int* startOffset, int* endOffset) const {
        if (edit()->echoMode() == QLineEdit::Normal) {
            return false;
        }
        *startOffset = -1;
        *endOffset = -1;
        return true;
    }

    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Every line edit, not only a finished TEdit: a field may be asked for while
// its QLineEdit part is still being made, and the toolkit keeps the first
// interface it gets for an object. The interface belongs to the toolkit's
// accessibility cache, which deletes it with the field.
QAccessibleInterface* CreateEditAccessibility(const QString& className, QObject* object) {
    // The toolkit asks with the object's own class name first and then with each base's, so a
    // subclass of QLineEdit is served when the walk reaches this name.
    if (className != QLatin1StringView(QLineEdit::staticMetaObject.className())) {
        return nullptr;
    }
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr ? new EditAccessibility(edit) : nullptr;
}

}  // namespace

// May be called repeatedly: the static's initialiser, and with it the installation, runs only on
// the first call.
void InstallEditAccessibility() {
    // The toolkit asks the factory installed last first.
    static const bool installed = [] {
        QAccessible::installFactory(CreateEditAccessibility);
        return true;
    }();
    static_cast<void>(installed);
}
