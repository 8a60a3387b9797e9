#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""The accessibility registry's entries of one process, as a screen reader's
list of applications shows them: one line "NAME (TOOLKIT)" an entry, in the
registry's order. Waits, within SECONDS, until COUNT entries of the process
stand there, then prints what stands.

    registry_entries.py PID COUNT SECONDS
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def entries(desktop, pid):
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() == pid:
                found.append(f"{app.get_name()} ({app.get_toolkit_name()})")
        except GLib.Error:
            continue
    return found


def main():
    pid, count, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    # The registry's own list, as a screen reader reads it; an entry that
    # does not answer costs a second, not D-Bus's 25.
    Atspi.set_timeout(1000, 1000)
    desktop = Atspi.get_desktop(0)
    end = time.monotonic() + seconds
    found = entries(desktop, pid)
    while len(found) < count and time.monotonic() < end:
        time.sleep(0.05)
        found = entries(desktop, pid)
    print("\n".join(found))


main()
