// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// GNOME's platform theme (QT_QPA_PLATFORMTHEME=gtk3, or GNOME's desktop)
// starts GTK inside the process, and GTK starts its own bridge to the
// accessibility bus: the process stands twice in the registry, an entry of
// GTK's that has no window and answers nothing beside the toolkit's, and a
// screen reader lists the program twice. GTK's bridge is kept from starting,
// through the environment that it reads; the theme's colours, fonts and
// dialogs are GTK's still. Call it before the toolkit starts.
void KeepGtkOffTheAccessibilityBus();

}  // namespace workarounds
