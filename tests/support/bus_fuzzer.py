#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""Asks a running program, on the accessibility bus, every method of every
interface of AT-SPI's definitions (as libatk-bridge ships them) and every one
its objects announce in their introspection data, on every object, the root
included, with random and extreme arguments, as any client on the bus may:
offsets and lengths across the whole int32 range, every boundary and
coordinate kind and invalid ones, empty and long strings, calls with the
wrong arguments, pipelined batches and paths where no object is. Properties
are read one by one and all at once, and the two must agree. A method the
object does not announce must be refused at once by the definitions of
D-Bus: UnknownInterface, UnknownMethod, InvalidArgs for arguments other than
the method's, UnknownObject at a path with no object.

    bus_fuzzer.py PID SECONDS CALLS LIMIT_MS MEMORY_MIB [SEED] [--keep-text]
                  [--change-limit-ms=MS] [--skip=METHOD,...]

First every method is asked once with each extreme at every argument (the
least and the greatest int32, -1, 0, the text's length and one past it; for
an unsigned, every boundary kind, one past them and the greatest), then with
random arguments. --keep-text leaves out, until the end, the requests that
would replace or cut the text (set, delete, cut, paste): a long text stays
long while it is asked about. A request that changes the field (its text,
caret, selection or focus) is followed by a question, not timed, that waits
for the field to have redrawn itself; such a request may take
--change-limit-ms (LIMIT_MS unless given), questions LIMIT_MS. It stops after SECONDS or CALLS calls, whichever comes first, and prints one
line of counts: CALLS, SLOW (answered after LIMIT_MS), LOST (no answer: the
program hung or died), WRONG (GetAll against Get), the slowest question's and
the slowest change's ms, and the rise of the program's resident memory in MiB; then one line for each fault
(the first twenty); WRONG counts, besides, every refusal not as above and
every batch not answered whole within LIMIT_MS for each of its calls. It exits 1 when any call was slow or lost, an answer wrong,
the program gone, or its memory rose by over MEMORY_MIB.

Left alone, so that the program stays as it is to be asked: the actions of
push buttons (one of them ends the program, another one opens the error box),
asked only with indices that name no action.
"""

import glob
import random
import re
import sys
import time
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

ROOT = "/org/a11y/atspi/accessible/root"
INT32 = (-(2**31), 2**31 - 1)
# Beside the text's own ends, the numbers at the edges of every range.
EDGES = [INT32[0], INT32[0] + 1, -1000000000, -65536, -3, -2, -1, 0, 1, 2, 3, 7, 65535, 65536,
         1000000000, INT32[1] - 1, INT32[1]]
UNSIGNED = [0, 1, 2, 3, 4, 5, 6, 7, 8, 255, 65536, 2**31, 2**32 - 1]
TIMEOUT_MS = 5000
ERROR = "org.freedesktop.DBus.Error."
# Paths where no object is, beside the objects' own.
NO_OBJECTS = ["/org/a11y/atspi/accessible", "/org/a11y/atspi/accessible/0",
              "/org/a11y/atspi/accessible/4294967295", "/org/a11y/atspi/accessible/abc",
              "/org/a11y/atspi/accessible/root/1", "/org/a11y/atspi/accessible/root_"]
# The interfaces every D-Bus object has, which no AT-SPI object announces.
STANDARD = {"org.freedesktop.DBus.Properties", "org.freedesktop.DBus.Introspectable",
            "org.freedesktop.DBus.Peer"}
SKIPPED = set()
# The requests that make a field change and redraw itself.
CHANGES = {"SetCaretOffset", "AddSelection", "RemoveSelection", "SetSelection", "ScrollSubstringTo",
           "ScrollSubstringToPoint", "SetTextContents", "InsertText", "CopyText", "CutText",
           "DeleteText", "PasteText", "GrabFocus", "DoAction", "Set", "ScrollTo", "ScrollToPoint"}


def definitions():
    """AT-SPI's interfaces as its bridge for GTK ships them: of each, its
    methods and their arguments' types, {interface: {method: [type, ...]}}."""
    found = {}
    for library in sorted(glob.glob("/usr/lib/*/libatk-bridge-2.0.so.0")):
        with open(library, "rb") as binary:
            data = binary.read()
        for block in re.findall(rb'<interface name="org\.a11y\.atspi\.[^"]+">.*?</interface>',
                                data, re.S):
            node = ElementTree.fromstring(block.decode())
            methods = {}
            for method in node.iter("method"):
                methods[method.get("name")] = [a.get("type") for a in method.iter("arg")
                                               if a.get("direction", "in") == "in"]
            found[node.get("name")] = methods
        if found:
            return found
    raise SystemExit("AT-SPI's definitions are not found: install libatk-bridge2.0-0")


def resident_mib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


class Fuzzer:
    def __init__(self, pid, seconds, calls, limit_ms, memory_mib, seed, keep_text,
                 change_limit_ms=None):
        self.pid = pid
        self.deadline = time.monotonic() + seconds
        self.most = calls
        self.limit = limit_ms / 1000
        self.change_limit = (change_limit_ms or limit_ms) / 1000
        self.memory = memory_mib
        self.random = random.Random(seed)
        self.keep_text = keep_text
        self.calls = self.slow = self.lost = self.wrong = 0
        self.slowest = 0.0
        self.slowest_change = 0.0
        self.faults = []
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), 0, TIMEOUT_MS, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.name = self.program_name()
        self.length = 0
        # Of each object introspected: {interface: {method: signature}}.
        self.announced = {}
        self.defined = definitions()
        self.batches = 0
        self.slowest_batch = 0.0

    def fault(self, text):
        if len(self.faults) < 20:
            self.faults.append(text)

    def program_name(self):
        children = self.bus.call_sync(
            "org.a11y.atspi.Registry", ROOT, "org.a11y.atspi.Accessible", "GetChildren", None,
            None, 0, TIMEOUT_MS, None).unpack()[0]
        for name, _ in children:
            try:
                pid = self.bus.call_sync(
                    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None, 0,
                    TIMEOUT_MS, None).unpack()[0]
            except GLib.Error:
                continue
            if pid == self.pid:
                return name
        raise SystemExit(f"program {self.pid} is not on the accessibility bus")

    def done(self):
        return self.calls >= self.most or time.monotonic() > self.deadline

    # One call, timed; None when the program answered with an error.
    def refusal(self, path, interface, method, signature):
        """The error the call must get by D-Bus's definitions, or None where
        the object announces it (or it is the connection's own)."""
        if path in NO_OBJECTS:
            return "UnknownObject"
        announced = self.announced.get(path)
        if announced is None or interface in STANDARD:
            return None
        if interface not in announced:
            return "UnknownInterface"
        if method not in announced[interface]:
            return "UnknownMethod"
        if signature != announced[interface][method]:
            return "InvalidArgs"
        return None

    def call(self, path, interface, method, signature, args, what):
        refusal = self.refusal(path, interface, method, signature)
        reply = self.timed_call(path, interface, method, signature, args, what, refusal=refusal)
        if refusal is not None:
            return reply
        if method in CHANGES:
            # Until the field has done what it was asked, and redrawn: a long
            # text is drawn at the window's next update, a few ms later.
            if self.keep_text:
                time.sleep(0.03)
            self.timed_call(path, "org.a11y.atspi.Accessible", "GetRole", "", [],
                            f"{what}, then settled", limit=10.0)
        return reply

    def timed_call(self, path, interface, method, signature, args, what, limit=None,
                   refusal=None):
        if limit is None:
            limit = self.change_limit if method in CHANGES else self.limit
        self.calls += 1
        began = time.monotonic()
        body = GLib.Variant(f"({signature})", tuple(args)) if signature else None
        try:
            reply = self.bus.call_sync(self.name, path, interface, method, body, None,
                                       Gio.DBusCallFlags.NO_AUTO_START, TIMEOUT_MS, None)
        except GLib.Error as error:
            reply = None
            remote = Gio.DBusError.get_remote_error(error) or ""
            if (error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT)
                    or "NoReply" in remote or not alive(self.pid)):
                self.lost += 1
                self.fault(f"{what}: no answer ({error.message})")
            elif refusal is not None and remote != ERROR + refusal:
                self.wrong += 1
                self.fault(f"{what}: refused as {remote}, not {refusal}")
        else:
            if refusal is not None:
                self.wrong += 1
                self.fault(f"{what}: answered {reply.print_(False)[:60]}, not {refusal}")
        spent = time.monotonic() - began
        if method in CHANGES:
            self.slowest_change = max(self.slowest_change, spent)
        elif limit == self.limit:
            self.slowest = max(self.slowest, spent)
        if spent > limit:
            self.slow += 1
            self.fault(f"{what}: {spent * 1000:.0f} ms")
        return reply

    # -- arguments --------------------------------------------------------

    def number(self):
        r = self.random.random()
        if r < 0.5:
            return self.random.choice(EDGES + [self.length - 1, self.length, self.length + 1,
                                               self.length // 2])
        if r < 0.8:
            return self.random.randint(-2, self.length + 2)
        return self.random.randint(*INT32)

    def value(self, signature):
        kind = signature[0]
        if kind == "i":
            return self.number()
        if kind == "u":
            return self.random.choice(UNSIGNED + [self.random.randint(0, 2**32 - 1)])
        if kind == "n":
            return self.random.randint(-(2**15), 2**15 - 1)
        if kind == "q":
            return self.random.randint(0, 2**16 - 1)
        if kind == "x":
            return self.random.randint(-(2**63), 2**63 - 1)
        if kind == "t":
            return self.random.randint(0, 2**64 - 1)
        if kind == "b":
            return self.random.random() < 0.5
        if kind == "d":
            return self.random.choice([0.0, -1.0, 1e308, -1e308, float("inf"), float("nan"),
                                       self.random.uniform(-1e6, 1e6)])
        if kind == "s":
            return self.random.choice(["", "x", "Name", "12 34", "$FF", "\U0001F600",
                                       "e\u0301", "org.a11y.atspi.Accessible",
                                       "x" * self.random.randint(0, 1000)])
        if kind == "o":
            return self.random.choice([ROOT, "/org/a11y/atspi/null", "/"])
        if kind == "v":
            return GLib.Variant("i", self.number())
        if kind == "a":
            return []
        if kind == "(":
            return tuple(self.value(t) for t in self.split(signature[1:-1]))
        if kind == "y":
            return self.random.randint(0, 255)
        if kind == "g":
            return ""
        raise ValueError(signature)

    @staticmethod
    def split(signature):
        """The complete types of a signature, one by one."""
        types, i = [], 0
        while i < len(signature):
            j = i
            while signature[j] == "a":
                j += 1
            if signature[j] in "({":
                depth, k = 0, j
                while True:
                    depth += signature[k] in "({"
                    depth -= signature[k] in ")}"
                    k += 1
                    if depth == 0:
                        break
                j = k
            else:
                j += 1
            types.append(signature[i:j])
            i = j
        return types

    def arguments(self, types):
        return [self.value(t) for t in types]

    # -- the objects ------------------------------------------------------

    def introspect(self, path):
        reply = self.call(path, "org.freedesktop.DBus.Introspectable", "Introspect", "", [],
                          f"{path} Introspect")
        if reply is None:
            return []
        interfaces = []
        for node in ElementTree.fromstring(reply.unpack()[0]).iter("interface"):
            methods = []
            for method in node.iter("method"):
                types = [a.get("type") for a in method.iter("arg")
                         if a.get("direction", "in") == "in"]
                methods.append((method.get("name"), types))
            properties = [p.get("name") for p in node.iter("property")]
            interfaces.append((node.get("name"), methods, properties))
        self.announced[path] = {name: {m: "".join(t) for m, t in methods}
                                for name, methods, _ in interfaces}
        return interfaces

    def children(self, path):
        reply = self.call(path, "org.a11y.atspi.Accessible", "GetChildren", "", [],
                          f"{path} GetChildren")
        return [] if reply is None else [p for _, p in reply.unpack()[0]]

    def role_name(self, path):
        reply = self.call(path, "org.a11y.atspi.Accessible", "GetRoleName", "", [],
                          f"{path} GetRoleName")
        return "" if reply is None else reply.unpack()[0]

    def objects(self):
        found, waiting = [], [ROOT]
        while waiting and len(found) < 200:
            path = waiting.pop(0)
            if path in found or path.endswith("/null"):
                continue
            found.append(path)
            waiting.extend(self.children(path))
        return found

    def text_length(self, path):
        reply = self.call(path, "org.freedesktop.DBus.Properties", "Get", "ss",
                          ["org.a11y.atspi.Text", "CharacterCount"], f"{path} CharacterCount")
        return reply.unpack()[0] if reply is not None else 0

    def properties(self, path, interface, names):
        if "GetAll" in SKIPPED:
            return
        single = {}
        for name in names:
            reply = self.call(path, "org.freedesktop.DBus.Properties", "Get", "ss",
                              [interface, name], f"{path} Get {interface}.{name}")
            if reply is not None:
                single[name] = reply.unpack()[0]
        reply = self.call(path, "org.freedesktop.DBus.Properties", "GetAll", "s", [interface],
                          f"{path} GetAll {interface}")
        if reply is None:
            return
        every = reply.unpack()[0]
        for name, value in single.items():
            # The caret may move between two questions; nothing else does.
            if name != "CaretOffset" and every.get(name) != value:
                self.wrong += 1
                self.fault(f"{path} {interface}.{name}: Get {value!r}, GetAll "
                           f"{every.get(name)!r}")

    def extremes(self, path, interface, method, types, button):
        if interface == "org.a11y.atspi.Action" and method == "DoAction" and button:
            return
        if interface == "org.freedesktop.DBus.Properties" and method == "Set":
            return
        singles = [(INT32[0], 0), (INT32[1], 2**32 - 1), (-1, 1), (0, 2), (self.length, 3),
                   (self.length + 1, 4), (1000000000, 5), (-2, 6), (2, 7), (3, 8)]
        # Where two numbers make a range: the widest ones, and those from
        # near either end to beyond the other.
        pairs = [(INT32[0], INT32[1]), (0, INT32[1]), (1, 1000000000), (0, self.length),
                 (1, self.length), (self.length // 3, self.length + 1), (-1, self.length),
                 (self.length, 0), (INT32[1], INT32[0])]
        cases = [([n] * 8, u) for n, u in singles]
        if types.count("i") >= 2:
            cases += [(list(p) + [p[1]] * 6, 0) for p in pairs]
        for numbers, u in cases:
            args, i = [], 0
            for t in types:
                if t == "i":
                    args.append(numbers[i])
                    i += 1
                else:
                    args.append(u if t == "u" else self.value(t))
            self.call(path, interface, method, "".join(types), args,
                      f"{path} {interface}.{method}{tuple(a if not isinstance(a, str) else len(a) for a in args)}")

    def ask(self, path, interface, method, types, button):
        what = f"{path} {interface}.{method}"
        if interface == "org.a11y.atspi.Action" and method == "DoAction" and button:
            args = [self.random.choice([-1, 1, 2, 7, INT32[0], INT32[1]])]
        elif interface == "org.freedesktop.DBus.Properties" and method == "Set":
            # The only property a client may set; others must be refused.
            args = [self.random.choice(["org.a11y.atspi.Application", "org.a11y.atspi.Text"]),
                    self.random.choice(["Id", "CaretOffset", "Name"]),
                    GLib.Variant("i", self.number())]
        else:
            args = self.arguments(types)
        self.call(path, interface, method, "".join(types), args,
                  f"{what}{tuple(a if not isinstance(a, str) else len(a) for a in args)}")
        # The wrong arguments: none, one too many, or the last one dropped.
        if self.random.random() < 0.1:
            if types:
                self.call(path, interface, method, "", [], f"{what} without arguments")
                self.call(path, interface, method, "".join(types[:-1]),
                          self.arguments(types[:-1]), f"{what} without its last argument")
            wrong = types + ["i"]
            self.call(path, interface, method, "".join(wrong), self.arguments(wrong),
                      f"{what} with an argument too many")

    def batch(self, plans, size):
        """SIZE calls sent at once, without waiting for any answer; every one
        must be answered, the whole batch within LIMIT_MS a call."""
        context = GLib.MainContext.default()
        left = [size]

        def answered(connection, result, _):
            try:
                connection.call_finish(result)
            except GLib.Error:
                pass
            left[0] -= 1

        began = time.monotonic()
        for _ in range(size):
            path, interface, method, types, _button = self.random.choice(plans)
            if method in CHANGES or (interface, method) == ("org.a11y.atspi.Action", "DoAction"):
                interface, method, types = "org.a11y.atspi.Accessible", "GetRole", []
            body = GLib.Variant(f"({''.join(types)})", tuple(self.arguments(types))) if types \
                else None
            self.bus.call(self.name, path, interface, method, body, None,
                          Gio.DBusCallFlags.NO_AUTO_START, TIMEOUT_MS, None, answered, None)
        self.calls += size
        self.batches += 1
        while left[0] > 0 and time.monotonic() - began < size * TIMEOUT_MS / 1000:
            context.iteration(True)
        spent = time.monotonic() - began
        self.slowest_batch = max(self.slowest_batch, spent)
        if left[0] > 0:
            self.lost += left[0]
            self.fault(f"a batch of {size}: {left[0]} not answered")
        elif spent > size * self.limit:
            self.slow += 1
            self.fault(f"a batch of {size}: {spent * 1000:.0f} ms")

    def nowhere(self):
        """A defined method at a path where no object is."""
        interface = self.random.choice(sorted(self.defined))
        methods = self.defined[interface]
        if not methods:
            return
        method = self.random.choice(sorted(methods))
        types = methods[method]
        path = self.random.choice(NO_OBJECTS)
        self.call(path, interface, method, "".join(types), self.arguments(types),
                  f"{path} {interface}.{method}")

    def run(self):
        idle = resident_mib(self.pid)
        peak = idle
        objects = self.objects()
        plans = []
        refused = []
        for path in objects:
            interfaces = self.introspect(path)
            button = self.role_name(path) == "push button"
            for interface, methods, names in interfaces:
                if names:
                    self.properties(path, interface, names)
                for method, types in methods:
                    if method in SKIPPED:
                        continue
                    plans.append((path, interface, method, types, button))
            # Every defined method that the object does not announce as
            # defined, which it must refuse.
            for interface, methods in self.defined.items():
                for method, types in methods.items():
                    if self.refusal(path, interface, method, "".join(types)) is not None:
                        refused.append((path, interface, method, types, button))
        if not plans:
            self.fault("no methods announced")
        for path, interface, method, types, button in refused:
            if self.done() or not alive(self.pid):
                break
            self.ask(path, interface, method, types, button)
        for path in NO_OBJECTS:
            self.call(path, "org.a11y.atspi.Accessible", "GetRole", "", [], f"{path} GetRole")
        shrinking = {"SetTextContents", "DeleteText", "CutText", "PasteText"}
        later = [p for p in plans if self.keep_text and p[2] in shrinking]
        plans = [p for p in plans if p not in later]
        for plan in plans:
            if self.done() or not alive(self.pid):
                break
            self.length = self.text_length(plan[0])
            self.extremes(*plan)
        while plans and not self.done() and alive(self.pid):
            # Mostly what the objects announce, where their answers vary.
            chosen = refused if refused and self.random.random() < 0.2 else plans
            path, interface, method, types, button = self.random.choice(chosen)
            if self.random.random() < 0.05 or self.length == 0:
                self.length = self.text_length(path)
            self.ask(path, interface, method, types, button)
            chance = self.random.random()
            if chance < 0.02:
                self.nowhere()
            elif chance < 0.025:
                self.batch(plans + refused, self.random.choice([10, 100, 1000]))
            if self.calls % 50 == 0:
                peak = max(peak, resident_mib(self.pid))
        for plan in later:
            if alive(self.pid):
                self.length = self.text_length(plan[0])
                self.extremes(*plan)
        for path in objects:
            if not alive(self.pid):
                break
            for interface, _, names in self.introspect(path):
                if names:
                    self.properties(path, interface, names)
        gone = not alive(self.pid)
        if not gone:
            peak = max(peak, resident_mib(self.pid))
        rise = peak - idle
        print(f"{self.calls} {self.slow} {self.lost} {self.wrong} {self.slowest * 1000:.1f} "
              f"{self.slowest_change * 1000:.1f} {rise:.1f} {self.batches} "
              f"{self.slowest_batch * 1000:.1f}")
        for fault in self.faults:
            print(fault)
        if gone:
            print("the program has gone")
        failed = gone or self.slow or self.lost or self.wrong or rise > self.memory
        return 1 if failed else 0


def main():
    keep_text = "--keep-text" in sys.argv
    change_limit = None
    for a in sys.argv:
        if a.startswith("--change-limit-ms="):
            change_limit = float(a.split("=", 1)[1])
        if a.startswith("--skip="):
            SKIPPED.update(a.split("=", 1)[1].split(","))
    argv = [a for a in sys.argv[1:] if not a.startswith("--")]
    pid, seconds, calls, limit_ms, memory = argv[:5]
    seed = int(argv[5]) if len(argv) > 5 else int(time.time())
    print(f"seed {seed}", file=sys.stderr)
    fuzzer = Fuzzer(int(pid), float(seconds), int(calls), float(limit_ms), float(memory), seed,
                    keep_text, change_limit)
    sys.exit(fuzzer.run())


if __name__ == "__main__":
    main()
