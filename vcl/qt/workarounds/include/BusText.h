// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace workarounds {

// A text as assistive technologies are given it. The accessibility bus
// carries no NUL, which would cut the text short where it stands; each is
// given as the visible stand-in U+2400, one character for one, so that the
// whole text is heard and every offset into it stays true.
QString BusText(QStringView text);

}  // namespace workarounds
