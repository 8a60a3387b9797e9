// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <utility>

namespace workarounds {

// The application's own style, handing out one and the same icon for each of
// its standard pixmaps. The toolkit's styles make a new icon at every request,
// and the toolkit caches each drawn size of each icon apart, up to a limit of
// 10 MiB: every error box, asking for its stop sign and its button's icon
// anew, would leave two more pictures behind in that cache, and the program
// would grow with every box for thousands of them.
class SharedIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Draws as the toolkit's default style does.
    SharedIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // By pixmap and layout direction, which turns some icons round.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};

}  // namespace workarounds
