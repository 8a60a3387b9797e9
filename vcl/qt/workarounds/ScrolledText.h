// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>

namespace workarounds {

// A read-only text of any length in an area of fixed size, wrapped to its
// width and, where it is taller, scrolled. It is laid out once for each width and draws only the
// lines in view, so that even a million characters show at once. A long run
// without a space is broken anywhere; a very long text is broken anywhere
// throughout, since looking for word boundaries in it would take too long.
class ScrolledText : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScrolledText(const QString& text, QWidget* parent = nullptr);

    const QString& Text() const { return text_; }

    // Takes the text's own height at the width of `most`, with no scroll bar,
    // where that is no taller than `most`; else the whole of `most`, scrolled.
    void FitWithin(QSize most);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut(int width);
    void UpdateScrollRange();

    QString text_;
    QTextLayout layout_;
    int laidOutWidth_ = -1;
    int textHeight_ = 0;
};

}  // namespace workarounds
