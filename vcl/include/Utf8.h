// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

// The layer keeps text as UTF-8 in std::string; the toolkit keeps QString.
namespace utf8 {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes as they are, in place.
inline std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The bytes as they are, copied. Made here rather than by the toolkit's
// toStdString(), which reaches the C++ library's own copy of the string
// code: nothing else the program runs at start uses that copy, and the
// block of code around it would stay resident for one text.
inline std::string FromBytes(const QByteArray& bytes) {
    return std::string(View(bytes));
}

inline std::string FromQString(const QString& text) {
    return FromBytes(text.toUtf8());
}

}  // namespace utf8
