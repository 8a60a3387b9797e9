// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QResource>
#include <QString>
#include <optional>

// The bytes of one of the program's own resources, such as ":/TFORM1", in
// place where they are stored as they are; nothing when it has none of that
// name. Asked of the resource itself rather than read as a file: a file's
// reading runs the toolkit's buffered device code, which nothing else at
// start needs, and its failure to open fetches a translated message, with
// it all of the toolkit's texts.
inline std::optional<QByteArray> ResourceBytes(const QString& path) {
    const QResource resource(path);
    // A folder of resources has no data of its own.
    if (!resource.isValid() || resource.data() == nullptr) {
        return std::nullopt;
    }
    return resource.uncompressedData();
}
