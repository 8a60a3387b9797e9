#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""Sends a running program, on the accessibility bus, each message of a table
that names an interface, a method or arguments its object does not announce,
and checks the answer D-Bus defines for it, within LIMIT_MS; then that the
program still answers. Prints one line for each row, "ok: NAME" or
"FAIL: NAME: what came"; exits 1 on any failure.

    bus_refusals.py PID LIMIT_MS [--bare | --huge]

--bare: only the first row, the toolkit's fault, whose answer is printed as
"answered ERROR" or "no answer"; always exits 0.
--huge: a message of 100 MiB (GetRole with a text it does not take), then a
plain GetRole; prints "answered" or "no answer" for the second, which may
take 5 s; always exits 0.
"""

import sys
import time

import bus_fuzzer
from gi.repository import Gio, GLib

ROOT = bus_fuzzer.ROOT
# NAME, the object's role, interface, method, signature, arguments, the
# error's name (org.freedesktop.DBus.Error.*). The first five felled Qt 6.4's
# bridge: it read arguments that were not there, or an interface the object
# has not.
ROWS = [
    ("GetExtents without its argument on the root", "application", "Component", "GetExtents",
     "", [], "UnknownInterface"),
    ("Application.SetId on the root", "application", "Application", "SetId", "", [],
     "UnknownMethod"),
    ("SetTextContents without its argument on the root", "application", "EditableText",
     "SetTextContents", "", [], "UnknownInterface"),
    ("PasteText on a button", "push button", "EditableText", "PasteText", "i", [0],
     "UnknownInterface"),
    ("CutText with one argument on a label", "label", "EditableText", "CutText", "i", [0],
     "UnknownInterface"),
    ("InsertText of a length beyond the text on a label", "label", "EditableText", "InsertText",
     "isi", [0, "x", 2**31 - 1], "UnknownInterface"),
    ("GetExtents without its argument on a field", "text", "Component", "GetExtents", "", [],
     "InvalidArgs"),
    ("InsertText with an argument too few on a field", "text", "EditableText", "InsertText",
     "is", [0, "x"], "InvalidArgs"),
    ("a method no interface has", "text", "Accessible", "GetNothing", "", [], "UnknownMethod"),
    ("Table on a field", "text", "Table", "GetNRows", "", [], "UnknownInterface"),
    ("an interface no definition has", "push button", "Nothing", "GetRole", "", [],
     "UnknownInterface"),
    ("GetAll of an interface the root has not", "application", "DBus.Properties", "GetAll", "s",
     ["org.a11y.atspi.Text"], "UnknownInterface"),
    ("a path with no object", "/org/a11y/atspi/accessible/4294967295", "Accessible", "GetRole",
     "", [], "UnknownObject"),
]


def interface_name(short):
    return ("org.freedesktop." if short.startswith("DBus.") else "org.a11y.atspi.") + short


def ask(fuzzer, path, row):
    _, _, interface, method, signature, args, _ = row
    body = GLib.Variant(f"({signature})", tuple(args)) if signature else None
    began = time.monotonic()
    try:
        reply = fuzzer.bus.call_sync(fuzzer.name, path, interface_name(interface), method, body,
                                     None, Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
        answer = "answered " + reply.print_(False)[:60]
    except GLib.Error as error:
        remote = Gio.DBusError.get_remote_error(error) or ""
        if (error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT)
                or "NoReply" in remote or not bus_fuzzer.alive(fuzzer.pid)):
            answer = "no answer"
        else:
            answer = "refused " + remote.rsplit(".", 1)[-1]
    return answer, (time.monotonic() - began) * 1000


def huge(fuzzer):
    text = "7" * (100 << 20)
    try:
        fuzzer.bus.call_sync(fuzzer.name, ROOT, "org.a11y.atspi.Accessible", "GetRole",
                             GLib.Variant("(s)", (text,)), None, 0, 20000, None)
    except GLib.Error:
        pass
    try:
        fuzzer.bus.call_sync(fuzzer.name, ROOT, "org.a11y.atspi.Accessible", "GetRole", None,
                             None, 0, 5000, None)
        print("answered")
    except GLib.Error:
        print("no answer")
    return 0


def main():
    pid, limit = int(sys.argv[1]), float(sys.argv[2])
    bare = "--bare" in sys.argv
    fuzzer = bus_fuzzer.Fuzzer(pid, 60, 10**6, limit, 64, 1, False)
    if "--huge" in sys.argv:
        return huge(fuzzer)
    objects = fuzzer.objects()
    roles = {}
    for path in objects:
        roles.setdefault(fuzzer.role_name(path), path)
    failed = False
    for row in ROWS[:1] if bare else ROWS:
        name, role, expected = row[0], row[1], row[6]
        path = role if role.startswith("/") else roles.get(role)
        if path is None:
            print(f"FAIL: {name}: no {role}")
            failed = True
            continue
        answer, spent = ask(fuzzer, path, row)
        if bare:
            print(answer)
            return 0
        if answer != "refused " + expected or spent > limit:
            print(f"FAIL: {name}: {answer} in {spent:.0f} ms, not refused {expected}")
            failed = True
        else:
            print(f"ok: {name}")
    if not bus_fuzzer.alive(pid):
        print("FAIL: the program has gone")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
