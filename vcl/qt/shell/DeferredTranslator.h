// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTranslator>
#include <atomic>
#include <mutex>

namespace shell {

// A translation that reads its file only when it is first asked for a text,
// so that a program that shows none of the toolkit's own texts never keeps
// the file in memory. A missing file translates nothing, as an uninstalled
// translation would.
//
// It counts as empty until then: installed while empty, it tells no window
// of a change of language, which none needs while no text has been
// translated, and which would itself ask for a text.
class DeferredTranslator : public QTranslator {
public:
    DeferredTranslator(QString fileName, QString directory);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    const QTranslator& Texts() const;

    QString fileName_;
    QString directory_;
    // Asked from any thread that translates: the file is read once.
    mutable std::once_flag reading_;
    mutable std::atomic<bool> read_{false};
    mutable QTranslator texts_;
};

}  // namespace shell
