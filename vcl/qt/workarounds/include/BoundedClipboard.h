// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QString>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace workarounds {

// The clipboard's text (or the X selection's), or word that it is longer
// than a bound, learnt before it is read.
struct ClipboardText {
    QString text;
    // Longer than the bound: `text` is empty, and nothing beyond the bound
    // was kept.
    bool tooLong = false;
};

// Reads the text of the clipboard or the selection, where it is at most
// `longestBytes` bytes of UTF-8. The toolkit reads the whole text into
// memory, several times its size, before anyone can ask how long it is: a
// refused paste of 100 MiB took 339 MB, and under a limit of address space
// that the program accepts it ended in an abort. On X11 the text of another
// program is read here through a connection of its own, which asks the
// owner's size first and takes no more than the bound; other texts (the
// program's own, another platform's) are the toolkit's.
ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longestBytes);

// Puts a text read here into the field as the toolkit's own paste puts the
// clipboard's, an undo step of its own, where the field's insert would join
// it to the typing before; the toolkit's paste would read the clipboard
// again, whole.
void InsertPasted(QLineEdit& field, const QString& text);

}  // namespace workarounds
