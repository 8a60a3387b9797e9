// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

// How much larger the desktop's interface font is than the one the toolkit
// uses where no desktop sets any: GNOME's and Xfce's through the GTK
// platform theme (xsettings Gtk/FontName), KDE's kdeglobals [General] font.
// A user who enlarges the desktop's text, as for low vision, asks every
// program for larger text; a form, whose font is its own, grows by this
// ratio as it does for a denser display. 1 where the desktop's font is no
// larger, or where no desktop sets one.
namespace forms {

// The toolkit's own interface font where no desktop sets one, in points,
// which no display density changes (the density is the form's other rule,
// and counts once): its generic theme's "Sans Serif" of 9 points, to which
// the toolkit gives no public way.
constexpr double kToolkitTextPoints = 9;

double DesktopTextRatio();

}  // namespace forms
