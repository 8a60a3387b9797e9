#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""Listens on the accessibility bus, as a screen reader does, for the focus
events of one program, which may not be on the bus yet.

    focus_events.py PID

Writes "listening" once the listener is registered, then ROLE:NAME (as
atspi_driver.py names controls) for every control of the program that the
bus says has gained the focus, a line each, until it is ended.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_driver import ROLE_NAMES  # noqa: E402


def main():
    pid = int(sys.argv[1])

    def on_focus(event):
        if event.detail1 != 1:
            return
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            role = source.get_role_name()
            print(f"{ROLE_NAMES.get(role, role)}:{source.get_name()}", flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    print("listening", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    main()
