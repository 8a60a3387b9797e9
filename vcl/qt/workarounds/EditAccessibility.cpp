// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "EditAccessibility.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QRectF>
#include <QValidator>
#include <algorithm>

#include "BusField.h"
#include "BusText.h"
#include "LineEditGlyphs.h"
#include "ModalBlocking.h"
#include "TextBoundaries.h"
#include "WritableField.h"

namespace workarounds {

namespace {

using Span = TextBoundaries::Span;

TextBoundaries::Unit UnitOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::CharBoundary:
            return TextBoundaries::Unit::Character;
        case QAccessible::WordBoundary:
            return TextBoundaries::Unit::Word;
        case QAccessible::SentenceBoundary:
            return TextBoundaries::Unit::Sentence;
        default:
            return TextBoundaries::Unit::Line;
    }
}

class EditAccessibility : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface,
                          public BusField {
public:
    explicit EditAccessibility(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value) {
            if (edit()->echoMode() == QLineEdit::Normal) {
                text = BusText(edit()->text());
            } else if (edit()->echoMode() != QLineEdit::NoEcho) {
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
        if (BlockedByModalWindow()) {
            return;
        }
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString candidate = text;
        int position = 0;
        if (const QValidator* validator = edit()->validator();
            validator != nullptr &&
            validator->validate(candidate, position) != QValidator::Acceptable) {
            return;
        }
        Write(candidate);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly()) {
            state.readOnly = true;
        } else {
            state.editable = true;
        }
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Taking the focus is one of the widget's actions.
    void doAction(const QString& actionName) override {
        if (!BlockedByModalWindow()) {
            QAccessibleWidget::doAction(actionName);
        }
    }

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

    int characterCount() const override { return TextBoundaries(edit()->text()).Length(); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal) {
            return {};
        }
        const QString text = edit()->text();
        return BusText(TextBoundaries(text).Text({startOffset, endOffset}));
    }

    // The toolkit's own answers hang the program for some offsets and count
    // UTF-16 units; these are the field's own. A hidden text has no words or
    // lines to tell; -2 stands for the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return Piece(&TextBoundaries::Before, offset, boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return Piece(&TextBoundaries::After, offset, boundary, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return Piece(&TextBoundaries::At, offset, boundary, startOffset, endOffset);
    }

    int cursorPosition() const override { return Offset(edit()->cursorPosition()); }

    void setCursorPosition(int position) override {
        if (!BlockedByModalWindow()) {
            edit()->setCursorPosition(Index(position));
        }
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = Offset(edit()->selectionStart());
            *endOffset = Offset(edit()->selectionEnd());
        }
    }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0 && !BlockedByModalWindow()) {
            edit()->deselect();
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0 && !BlockedByModalWindow()) {
            const int start = Index(startOffset);
            edit()->setSelection(start, Index(endOffset) - start);
        }
    }

    // Where the field draws the character, with the marks that combine with
    // it: a screen reader shows it there, whatever the caret.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        const TextBoundaries units(shown);
        if (offset < 0 || offset >= units.Length()) {
            return {};
        }
        const Span drawn = units.At(offset, TextBoundaries::Unit::Character);
        const QRectF box = glyphs_.Box(units.ToIndex(drawn.start), units.ToIndex(drawn.end));
        if (box.isEmpty()) {
            return {};
        }
        const QRect local = box.toAlignedRect();
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }

    QString WholeText() const override {
        const QString whole = edit()->text();
        return whole.contains(QChar(u'\0')) ? BusText(whole) : whole;
    }

    QRect RangeBox(int startOffset, int endOffset) const override {
        const QString shown = edit()->displayText();
        const TextBoundaries units(shown);
        const int clampedStart = std::clamp(startOffset, 0, units.Length());
        const int clampedEnd = std::clamp(endOffset, clampedStart, units.Length());
        if (clampedStart == clampedEnd) {
            return {};
        }
        // Whole characters as drawn, as a character's own box is: a mark
        // has no glyph of its own, but its letter's.
        const int start = units.At(clampedStart, TextBoundaries::Unit::Character).start;
        const int end = units.At(clampedEnd - 1, TextBoundaries::Unit::Character).end;
        // The line's glyphs run from the range's first characters to its
        // last ones, whichever way each run of the line reads: the boxes of
        // the range's two ends hold the box of the whole range, and laying
        // out the glyphs between them would cost a long range's length.
        constexpr int Ends = 256;
        QRectF box;
        if (end - start <= 2 * Ends) {
            box = glyphs_.Box(units.ToIndex(start), units.ToIndex(end));
        } else {
            box = glyphs_.Box(units.ToIndex(start), units.ToIndex(start + Ends)) |
                  glyphs_.Box(units.ToIndex(end - Ends), units.ToIndex(end));
        }
        if (box.isEmpty()) {
            return {};
        }
        const QRect local = box.toAlignedRect();
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const qsizetype index = glyphs_.At(QPointF(edit()->mapFromGlobal(point)));
        return index < 0 ? -1 : TextBoundaries(edit()->displayText()).ToOffset(index);
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        if (BlockedByModalWindow()) {
            return;
        }
        edit()->setCursorPosition(Index(endIndex));
        edit()->setCursorPosition(Index(startIndex));
    }

    // Deleting and inserting are replacing too, and blocked with it.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }

    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (BlockedByModalWindow()) {
            return;
        }
        const QString old = edit()->text();
        const TextBoundaries units(old);
        const qsizetype start = units.ToIndex(startOffset);
        const qsizetype end = std::max(start, units.ToIndex(endOffset));
        // Nothing to replace: a long text is not laid out again for it.
        if (start == end && text.isEmpty()) {
            return;
        }
        Write(QString(old).replace(start, end - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // Behind a modal window the field takes no text, caret, selection or
    // focus from an assistive technology, as it takes none from the keys.
    bool BlockedByModalWindow() const { return IsBlockedByModalWindow(*edit()); }

    // Through the field's own way of writing its text where it has one.
    void Write(const QString& text) const {
        if (auto* field = dynamic_cast<workarounds::WritableField*>(edit())) {
            field->WriteText(text);
        } else {
            edit()->setText(text);
        }
    }

    LineEditGlyphs glyphs_{*edit()};

    bool Hidden(int* startOffset, int* endOffset) const {
        if (edit()->echoMode() == QLineEdit::Normal) {
            return false;
        }
        *startOffset = -1;
        *endOffset = -1;
        return true;
    }

    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // A UTF-16 index into the field's text as a character offset, and back.
    int Offset(int index) const { return TextBoundaries(edit()->text()).ToOffset(index); }
    int Index(int offset) const {
        return static_cast<int>(TextBoundaries(edit()->text()).ToIndex(offset));
    }

    using Question = Span (TextBoundaries::*)(int, TextBoundaries::Unit) const;

    QString Piece(Question question, int offset, QAccessible::TextBoundaryType boundary,
                  int* startOffset, int* endOffset) const {
        if (Hidden(startOffset, endOffset)) {
            return {};
        }
        const QString text = edit()->text();
        const TextBoundaries units(text);
        const Span piece = (units.*question)(AtCaret(offset), UnitOf(boundary));
        *startOffset = piece.start;
        *endOffset = piece.end;
        return BusText(units.Text(piece));
    }
};

// Every line edit, not only a finished TEdit: a field may be asked for while
// its QLineEdit part is still being made, and the toolkit keeps the first
// interface it gets for an object. The interface belongs to the toolkit's
// accessibility cache, which deletes it with the field.
QAccessibleInterface* CreateEditAccessibility(const QString& className, QObject* object) {
    if (className != QLatin1StringView(QLineEdit::staticMetaObject.className())) {
        return nullptr;
    }
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr ? new EditAccessibility(edit) : nullptr;
}

// Whoever heard the toolkit's accessibility events before: a test's
// recorder, or else the platform's bridge to assistive technologies.
QAccessible::UpdateHandler previousHandler = nullptr;

void PassOn(QAccessibleEvent* event) {
    if (previousHandler != nullptr) {
        previousHandler(event);
    } else if (QAccessible::isActive()) {
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            platform->notifyAccessibilityUpdate(event);
        }
    }
}

// A line edit tells where its text changed and where its caret went in
// UTF-16 units, with the text as it is, and the bridge passes both on as
// they come. Offsets here are characters, and the text the bus can carry.
void TellTextEvent(QAccessibleEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (edit == nullptr || edit->echoMode() != QLineEdit::Normal) {
        PassOn(event);
        return;
    }
    // Read only for the events that name a place: any event may come often.
    const auto offset = [edit](int index) {
        const QString text = edit->text();
        return TextBoundaries(text).ToOffset(index);
    };
    switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            QAccessibleTextInsertEvent told(edit, offset(inserted->changePosition()),
                                            BusText(inserted->textInserted()));
            PassOn(&told);
            return;
        }
        case QAccessible::TextRemoved: {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            QAccessibleTextRemoveEvent told(edit, offset(removed->changePosition()),
                                            BusText(removed->textRemoved()));
            PassOn(&told);
            return;
        }
        case QAccessible::TextUpdated: {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            QAccessibleTextUpdateEvent told(edit, offset(updated->changePosition()),
                                            BusText(updated->textRemoved()),
                                            BusText(updated->textInserted()));
            PassOn(&told);
            return;
        }
        case QAccessible::TextCaretMoved: {
            const auto* moved = static_cast<QAccessibleTextCursorEvent*>(event);
            QAccessibleTextCursorEvent told(edit, offset(moved->cursorPosition()));
            PassOn(&told);
            return;
        }
        default:
            PassOn(event);
    }
}

}  // namespace

void InstallEditAccessibility() {
    // The toolkit asks the factory installed last first.
    static const bool installed = [] {
        QAccessible::installFactory(CreateEditAccessibility);
        return true;
    }();
    static_cast<void>(installed);
    if (const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(TellTextEvent);
        before != TellTextEvent) {
        previousHandler = before;
    }
}

}  // namespace workarounds
