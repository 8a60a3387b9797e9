// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "SharedIconStyle.h"

#include <QGuiApplication>
#include <QWidget>

namespace workarounds {

SharedIconStyle::SharedIconStyle() = default;

QIcon SharedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const {
    // An option may ask for a state of its own: such icons are not kept.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const Qt::LayoutDirection direction =
        widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const auto key = std::make_pair(standardIcon, direction);
    if (const auto kept = icons_.find(key); kept != icons_.end()) {
        return kept->second;
    }
    QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    icons_.emplace(key, icon);
    return icon;
}

}  // namespace workarounds
