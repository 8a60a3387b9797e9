// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BusEditAnswers.h"

#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QLineEdit>
#include <algorithm>
#include <string>

#include "TextBoundaries.h"
#include "WritableField.h"

namespace workarounds {

namespace {

using Span = TextBoundaries::Span;

// A range a client names, in the text's characters.
Span Clamped(const TextBoundaries& units, int start, int end) {
    const int length = units.Length();
    start = std::clamp(start, 0, length);
    end = end < 0 ? length : std::clamp(end, start, length);
    return {start, end};
}

// The editing itself, on a line edit's text: each says whether it did what
// was asked.
class Editing {
public:
    Editing(QAccessibleInterface& object, QLineEdit& edit)
        : editable_(*object.editableTextInterface()),
          edit_(edit),
          writable_(!edit.isReadOnly()),
          shown_(edit.echoMode() == QLineEdit::Normal) {}

    bool Copy(int start, int end) const {
        const QString text = edit_.text();
        const TextBoundaries units(text);
        const Span range = Clamped(units, start, end);
        if (!shown_ || range.start == range.end) {
            return false;
        }
        QGuiApplication::clipboard()->setText(units.Text(range).toString());
        return true;
    }

    bool Cut(int start, int end) const {
        return shown_ && writable_ && Copy(start, end) && Delete(start, end);
    }

    bool Delete(int start, int end) const {
        const QString text = edit_.text();
        const TextBoundaries units(text);
        const Span range = Clamped(units, start, end);
        if (!writable_ || range.start == range.end) {
            return false;
        }
        return Replace(text, units, range, QString());
    }

    bool Insert(int position, const QString& inserted, int length) const {
        const QString text = edit_.text();
        const TextBoundaries units(text);
        if (position < 0 || position > units.Length()) {
            position = units.Length();
        }
        // Only as many characters as the text has; the toolkit's bridge
        // would stretch it to the length named.
        const TextBoundaries insertedUnits(inserted);
        const int kept =
            length < 0 ? insertedUnits.Length() : std::min(length, insertedUnits.Length());
        const QString piece = insertedUnits.Text({0, kept}).toString();
        if (!writable_ || piece.isEmpty()) {
            return false;
        }
        return Replace(text, units, {position, position}, piece);
    }

    bool SetContents(const QString& contents) const {
        const QString text = edit_.text();
        const TextBoundaries units(text);
        if (!writable_) {
            return false;
        }
        return Replace(text, units, {0, units.Length()}, contents);
    }

    bool Paste(int position) const {
        auto* field = dynamic_cast<WritableField*>(&edit_);
        if (!writable_ || field == nullptr) {
            return false;
        }
        const QString text = edit_.text();
        const TextBoundaries units(text);
        if (position < 0 || position > units.Length()) {
            position = units.Length();
        }
        return field->PasteAt(units.ToIndex(position));
    }

private:
    // Through the field's accessible interface, which writes as the field
    // does and may refuse the text: done where the text is now the one asked.
    bool Replace(const QString& text, const TextBoundaries& units, Span range,
                 const QString& piece) const {
        const qsizetype from = units.ToIndex(range.start);
        const qsizetype to = units.ToIndex(range.end);
        const QString wanted = QString(text).replace(from, to - from, piece);
        editable_.replaceText(range.start, range.end, piece);
        return edit_.text() == wanted;
    }

    QAccessibleEditableTextInterface& editable_;
    QLineEdit& edit_;
    bool writable_;
    bool shown_;
};

}  // namespace

void AnswerEditRequest(QAccessibleInterface& object, const QDBusMessage& message,
                       const QDBusConnection& bus) {
    auto* edit = qobject_cast<QLineEdit*>(object.object());
    if (edit == nullptr || object.editableTextInterface() == nullptr) {
        bus.send(message.createReply(QVariant(false)));
        return;
    }
    const Editing editing(object, *edit);
    const QString member = message.member();
    const QVariantList arguments = message.arguments();
    const auto number = [&arguments](int at) { return arguments.at(at).toInt(); };
    // A text longer than the field takes is refused as it comes, before a
    // copy of it or of the field's text with it is made: 100 MiB would cost
    // the line edit and its accessible interface several copies of 200 MiB.
    const auto* field = dynamic_cast<const WritableField*>(edit);
    const auto fits = [&arguments, field](int at) {
        return field == nullptr || arguments.at(at).toString().size() <= field->LongestText();
    };
    bool done = false;
    if (member == QLatin1StringView("SetTextContents")) {
        done = fits(0) && editing.SetContents(arguments.at(0).toString());
    } else if (member == QLatin1StringView("InsertText")) {
        done = fits(1) && editing.Insert(number(0), arguments.at(1).toString(), number(2));
    } else if (member == QLatin1StringView("CopyText")) {
        // The one that answers nothing.
        editing.Copy(number(0), number(1));
        bus.send(message.createReply());
        return;
    } else if (member == QLatin1StringView("CutText")) {
        done = editing.Cut(number(0), number(1));
    } else if (member == QLatin1StringView("DeleteText")) {
        done = editing.Delete(number(0), number(1));
    } else if (member == QLatin1StringView("PasteText")) {
        done = editing.Paste(number(0));
    }
    bus.send(message.createReply(QVariant(done)));
}

}  // namespace workarounds
