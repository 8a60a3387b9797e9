// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "PlatformPlugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QtGlobal>

namespace workarounds {

QStringList RequestedPlatforms() {
    QStringList names;
    const QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "wayland;xcb" tries each in turn; "xcb:option=value" passes options.
    // Read as the toolkit reads it: a name in lower case, its blanks kept
    // (" " names a plugin that no one has), empty parts passed over.
    for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty()) {
            names.append(parts.front().toLower());
        }
    }
    return names;
}

bool PlatformPluginInstalled(const QString& name) {
    // The toolkit's own folder, those QT_PLUGIN_PATH adds and the one
    // QT_QPA_PLATFORM_PLUGIN_PATH names.
    QStringList folders;
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders.append(path + QStringLiteral("/platforms"));
    }
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !extra.isEmpty()) {
        folders.append(extra);
    }
    for (const QString& folder : folders) {
        const QDir directory(folder);
        for (const QString& file : directory.entryList(QDir::Files)) {
            const QPluginLoader plugin(directory.filePath(file));
            const QJsonArray keys = plugin.metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace workarounds
