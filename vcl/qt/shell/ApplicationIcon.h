// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace shell {

// The application's icon, from the picture the program carries as the
// resource MAINICON, in the sizes that title bars, task bars and switchers
// ask for on screens of any density: 16, 22, 24, 32, 48, 64 and 128 pixels.
// A size for which the program carries a picture of its own, as the resource
// MAINICON followed by the size (MAINICON16), is that picture; the others are
// made from MAINICON without blurring it. Each size is made when it is asked
// for and not kept. A program built without MAINICON gets the null icon.
QIcon ApplicationIcon();

}  // namespace shell
