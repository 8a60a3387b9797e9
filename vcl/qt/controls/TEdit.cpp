// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWindow>
#include <limits>
#include <memory>
#include <optional>

#include "BoundedClipboard.h"
#include "CaretBlink.h"
#include "TextCost.h"
#include "Utf8.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // A field holds whatever is typed or pasted into it; nothing is cut off.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TEdit::UpdateCaretBlink);
}

std::string TEdit::Text() const {
    return QLineEdit::text().toStdString();
}

void TEdit::SetText(std::string_view text) {
    WriteText(utf8::ToQString(text));
}

void TEdit::WriteText(const QString& text) {
    if (TextCost(text, LongestPastedText) <= LongestPastedText) {
        QLineEdit::setText(text);
    }
}

bool TEdit::PasteAt(qsizetype index) {
    if (isReadOnly()) {
        return false;
    }
    const QString before = QLineEdit::text();
    setCursorPosition(static_cast<int>(index));
    PasteWithin(QClipboard::Clipboard);
    return QLineEdit::text() != before;
}

qsizetype TEdit::LongestText() const {
    // No UTF-16 unit costs less than a Latin character.
    return LongestPastedText;
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The toolkit selects only on Tab and Backtab. Here every entry selects,
    // except a left click, which places the caret, and a return of the focus
    // to the window or from a popup, which keeps the selection as it was.
    const Qt::FocusReason reason = event->reason();
    const bool leftClick =
        reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!leftClick && !returning) {
        selectAll();
    }
    UpdateCaretBlink();
}

bool TEdit::Fits(QStringView added) const {
    const QString text = QLineEdit::text();
    const QStringView whole(text);
    qsizetype from = text.size();
    qsizetype to = text.size();
    if (hasSelectedText()) {
        from = selectionStart();
        to = selectionEnd();
    } else {
        from = to = cursorPosition();
    }
    const qsizetype bound = LongestPastedText;
    const qsizetype kept = TextCost(whole.first(from), bound) + TextCost(whole.sliced(to), bound);
    return kept <= bound && TextCost(added, bound) <= bound - kept;
}

bool TEdit::Admits(QStringView pasted) {
    if (Fits(pasted)) {
        return true;
    }
    Refuse(pasted.size(), TextCost(pasted, LongestPastedText) > pasted.size());
    return false;
}

void TEdit::Refuse(std::optional<qsizetype> pasted, bool costlier) {
    const QLocale russian(QLocale::Russian);
    QString why =
        QStringLiteral("Вставка не принята: в поле помещается не более %1 знаков, а вставлялось ")
            .arg(russian.toString(LongestPastedText));
    // A text refused by its size was not read: how long it is in
    // characters is not known.
    why += pasted.has_value() ? russian.toString(*pasted) + u'.' : QStringLiteral("больше.");
    if (costlier) {
        why += QStringLiteral(" Знаки вне латиницы и диакритика считаются за несколько.");
    }
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
    // The notice lies over the controls below the field, where a click would
    // only dismiss it: the click goes through to them instead (the tip still
    // hides at any press).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() == Qt::ToolTip && top->isVisible() && top->windowHandle()) {
            top->windowHandle()->setFlag(Qt::WindowTransparentForInput);
        }
    }
}

void TEdit::PasteWithin(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    // No character costs less than half a byte of UTF-8: a longer text is
    // beyond the bound, and is refused unread.
    const workarounds::ClipboardText pasted =
        workarounds::ReadClipboardText(mode, 2 * LongestPastedText);
    if (pasted.tooLong) {
        Refuse(std::nullopt, false);
    } else if (Admits(pasted.text)) {
        workarounds::InsertPasted(*this, pasted.text);
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        PasteWithin(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A typed character beyond the bound is refused, as a paste is.
    if (const QString typed = event->text();
        !typed.isEmpty() && typed.at(0).isPrint() && !isReadOnly() && !Fits(typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // So is an input method's text; what it composes still shows.
    if (!event->commitString().isEmpty() && !Fits(event->commitString())) {
        QApplication::beep();
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composing);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The toolkit pastes the X selection on the middle button's release,
    // reading all of it; this paste reads no more than the bound.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        PasteWithin(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    const QPointer<QMenu> menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The toolkit's paste action pastes past the bound. It is known by the
    // paste shortcut its text ends with, in any translation, and pastes
    // through the bound instead.
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 1) == pasteKey) {
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { PasteWithin(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (dropped != nullptr && dropped->hasText() && !Admits(dropped->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TEdit::UpdateCaretBlink() {
    if (caretBlink_.Update(*this)) {
        // A key's release shows the caret and starts its blink again; the
        // field's own handler does, without the key going anywhere else.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
        QLineEdit::keyReleaseEvent(&release);
    }
}
