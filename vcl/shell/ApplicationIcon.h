// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The application's icon, from the picture the program carries as the
// resource MAINICON, in the sizes that title bars, task bars and switchers
// ask for on screens of any density: 16, 24, 32, 48, 64 and 128 pixels, each
// made from the picture without blurring it. A program built without the
// picture gets the null icon.
QIcon ApplicationIcon();
