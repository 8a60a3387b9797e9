#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""Reads a running program's window from the accessibility bus (AT-SPI), as a
screen reader sees it. Only the commands under "Acting" change anything, and
only as an assistive technology would: through the bus, not the keyboard.

desktop.sh runs it as a co-process; it reads one request a line on standard
input and writes one reply a line on standard output:

    request: ID <TAB> COMMAND <TAB> ARGUMENT ...
    reply:   ID <TAB> ok <TAB> VALUE ...      or      ID <TAB> fail <TAB> WHY

ID is echoed so that the caller can drop a reply to a request it gave up on.
In a VALUE a backslash, a newline and a tab are written \\\\, \\n and \\t.

A CONTROL argument is ROLE:NAME, the role as AT-SPI names it ("text", "push
button", "label", "alert"; a push button is "button" too, as libatspi 2.56
names it) and the accessible name, both compared exactly.
The role "window" stands for any top-level window (frame, filler, window,
dialog). Only showing controls count, and only those of the attached program.
When several controls match, the first in the tree is meant; ROLE:NAME#N
picks the N-th (from 1).

Commands:
    attach PID            the program to read from; waits until it shows a window
    timeout SECONDS       how long the wait_* commands wait (default 5)
    wait CONTROL          waits until the control shows
    gone CONTROL          waits until no such control shows
    count CONTROL         how many such controls show
    text CONTROL          the text of a control with a text interface
    wait_text CONTROL T   waits until its text is T; replies with the last text
    focus                 ROLE, NAME of the control that has the keyboard focus
    wait_focus CONTROL    waits until CONTROL has the focus; replies as focus
    wait_focus_off R N    waits until the focus is elsewhere than at R:N; as focus
    selection CONTROL     START, END of its selected text (none: no values),
                          then the caret offset
    states CONTROL        its states, space-separated (enabled focused showing ...)
    extents CONTROL       LEFT, TOP, WIDTH, HEIGHT on the X screen, in X pixels
    window CONTROL        the X window id of the top-level window that holds it
    controls CONTROL      every showing control inside the window CONTROL, one
                          value each: ROLE:NAME LEFT TOP WIDTH HEIGHT
    alert TITLE           waits for an alert named TITLE; its text and the names
                          of its buttons
    text_questions CONTROL LIMIT_MS MOST
                          asks the text at, before and after an offset of every
                          boundary kind, at every offset from -1 to one past
                          the end (at most MOST offsets, else a sample of
                          them): ASKED, HUNG (no answer, or none within
                          LIMIT_MS), WRONG (a text other than the one between
                          the offsets it names), the slowest answer's ms, then
                          what went wrong, one value each (the first ten)
    characters CONTROL    how many characters its text has
    piece CONTROL BOUNDARY QUESTION OFFSET
                          the text at, before or after (QUESTION) an offset by a
                          boundary ("char", "word start", ... "line end", as in
                          text_questions): TEXT, START, END
    string_at CONTROL GRANULARITY OFFSET
                          the string at an offset ("char", "word", "sentence",
                          "line", "paragraph"): TEXT, START, END
    character_at CONTROL OFFSET
                          the character at an offset, as a number
    range_box CONTROL START END
                          the box of a range on the screen: X Y WIDTH HEIGHT, as
                          the bus gives it
    boxes CONTROL         each character's box on the screen, one value each:
                          LEFT TOP WIDTH HEIGHT, as the bus gives them
    timed COMMAND ARG...  any other command, timed: the ms it took (of range_box and
                          insert, the program's answer alone), then its values
    quit                  ends the driver

Acting (each replies with what the program answered, true or false):
    act CONTROL ACTION    does the control's action of that name ("Press",
                          "SetFocus"), as a switch or voice control would
    set_text CONTROL T    replaces the text of an editable control with T
    grab_focus CONTROL    asks the control to take the keyboard focus
    insert CONTROL POSITION TEXT LENGTH
                          inserts LENGTH characters of TEXT at POSITION, LENGTH
                          as the client gives it, whatever the text's own
    delete CONTROL START END
    cut CONTROL START END deletes (cuts to the clipboard) the characters from START
                          to END; each of these replies true or false, as done
    paste_at CONTROL POSITION
                          pastes the clipboard's text at POSITION

Positions: Qt reports extents in device-independent pixels, X works in device
pixels (they differ when QT_SCALE_FACTOR is set). The driver maps a control's
extents through its top-level window: the window's extents on the bus against
the geometry that X gives the same window.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# libatspi 2.56 (Debian 13) names a push button "button", as 2.46 (Debian 12)
# named it "push button": requests may use either name, replies give the
# older one, so that a test reads the same on both.
ROLE_NAMES = {"button": "push button"}
TOP_LEVEL_ROLES = {"frame", "filler", "window", "dialog", "alert"}
WINDOW_ROLES = {"frame", "filler", "window", "dialog"}
POLL_SECONDS = 0.02
# Windows' names are UTF-8: xdotool reads and matches them in the caller's
# locale, which may be none.
X_NAMES_ENV = dict(os.environ, LC_ALL="C.UTF-8")


class Failure(Exception):
    pass


def escape(value):
    return str(value).replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def unescape(value):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), value)


def answer(done):
    return "true" if done else "false"


def states_of(accessible):
    return {state.value_nick for state in accessible.get_state_set().get_states()}


def parse_control(text):
    role, sep, name = text.partition(":")
    if not sep:
        raise Failure(f"'{text}' is not ROLE:NAME")
    index = 1
    match = re.fullmatch(r"(.*)#([1-9][0-9]*)", name)
    if match:
        name, index = match.group(1), int(match.group(2))
    return role, name, index


def role_matches(wanted, actual):
    if wanted == "window":
        return actual in WINDOW_ROLES
    return ROLE_NAMES.get(wanted, wanted) == actual


class Driver:
    def __init__(self):
        self.pid = None
        self.timeout = 5.0
        self.roles = {}
        self.answered_in = None
        desktop = Atspi.get_desktop(0)
        # The program raises no event that this process waits for, so a
        # cache would go stale: every read asks the program.
        desktop.set_cache_mask(Atspi.Cache.NONE)
        self.desktop = desktop

    # -- the tree -----------------------------------------------------------

    def application(self):
        if self.pid is None:
            raise Failure("no program attached")
        for i in range(self.desktop.get_child_count()):
            app = self.desktop.get_child_at_index(i)
            if app is None:
                continue
            try:
                app.set_cache_mask(Atspi.Cache.NONE)
                if app.get_process_id() == self.pid:
                    return app
            except GLib.Error:
                continue
        raise Failure(f"program {self.pid} is not on the accessibility bus")

    def role(self, accessible):
        # A control keeps its role for life: asking once saves a round trip
        # to the program on every later look.
        role = self.roles.get(accessible)
        if role is None:
            role = accessible.get_role_name()
            role = self.roles[accessible] = ROLE_NAMES.get(role, role)
        return role

    def children(self, accessible):
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                yield child

    def walk(self, accessible, top=None):
        """Yields (accessible, top-level window) for every descendant of a
        showing window; top-level windows that do not show are left out."""
        for child in self.children(accessible):
            try:
                window = top
                if window is None:
                    if "showing" not in states_of(child):
                        continue
                    window = child
                yield child, window
                yield from self.walk(child, window)
            except GLib.Error:
                continue

    def matches(self, control):
        role, name, _ = parse_control(control)
        found = []
        for a, w in self.walk(self.application()):
            try:
                if (role_matches(role, self.role(a)) and a.get_name() == name
                        and "showing" in states_of(a)):
                    found.append((a, w))
            except GLib.Error:
                continue
        return found

    def find(self, control):
        _, _, index = parse_control(control)
        found = self.matches(control)
        if len(found) < index:
            raise Failure(f"no {control} shows")
        return found[index - 1]

    def focused(self):
        """ROLE, NAME of the deepest focused control of the active window (of
        any showing window when none is active)."""
        windows = []
        for window in self.children(self.application()):
            states = states_of(window)
            if "active" in states:
                windows = [window]
                break
            if "showing" in states:
                windows.append(window)
        best = None
        for window in windows:
            for a, _ in self.walk(window, window):
                if "focused" in states_of(a):
                    best = a
        if best is None:
            return ["", ""]
        return [self.role(best), best.get_name()]

    def wait_for(self, probe, what):
        deadline = time.monotonic() + self.timeout
        while True:
            try:
                result = probe()
                if result is not None:
                    return result
            except (Failure, GLib.Error):
                pass
            if time.monotonic() > deadline:
                raise Failure(f"waited {self.timeout:g} s {what}")
            time.sleep(POLL_SECONDS)

    # -- positions ----------------------------------------------------------

    def x_window(self, window):
        """The X window of a top-level accessible: the program's viewable
        window with the same name whose size fits the accessible's. A window
        can show on the bus a moment before X shows it (a compositing manager
        maps it once it has its first picture): it is waited for."""
        return self.wait_for(lambda: self.viewable_x_window(window),
                             f"for the X window named '{window.get_name()}'")

    def viewable_x_window(self, window):
        name = window.get_name()
        pattern = "^" + re.sub(r"([][\\.*^$?+(){}|])", r"\\\1", name) + "$"
        listing = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid), "--name", pattern],
            capture_output=True, text=True, env=X_NAMES_ENV,
        ).stdout.split()
        ids = [w for w in listing if self.x_name(w) == name]
        if not ids:
            raise Failure(f"no X window named '{name}'")
        if len(ids) > 1:
            # Two windows of one name: the one whose place fits the bus's.
            ext = window.get_extents(Atspi.CoordType.SCREEN)
            ids.sort(key=lambda w: abs(self.x_geometry(w)[2] / max(ext.width, 1) - 1))
        return ids[0]

    @staticmethod
    def x_name(window_id):
        return subprocess.run(
            ["xdotool", "getwindowname", window_id], capture_output=True, text=True,
            env=X_NAMES_ENV,
        ).stdout.rstrip("\n")

    @staticmethod
    def x_geometry(window_id):
        info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
        def field(label):
            match = re.search(rf"^\s*{label}:\s*(-?\d+)", info, re.M)
            if not match:
                raise Failure(f"xwininfo gives no {label} for {window_id}")
            return int(match.group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def extents(self, accessible, window):
        ext = accessible.get_extents(Atspi.CoordType.SCREEN)
        top = window.get_extents(Atspi.CoordType.SCREEN)
        left, upper, width, height = self.x_geometry(self.x_window(window))
        scale_x = width / top.width if top.width else 1.0
        scale_y = height / top.height if top.height else 1.0
        x = left + round((ext.x - top.x) * scale_x)
        y = upper + round((ext.y - top.y) * scale_y)
        return [x, y, round(ext.width * scale_x), round(ext.height * scale_y)]

    # -- commands -----------------------------------------------------------

    def cmd_attach(self, pid):
        self.pid = int(pid)
        def shown():
            app = self.application()
            for a, _ in self.walk(app):
                if self.role(a) in TOP_LEVEL_ROLES:
                    return [app.get_name()]
            return None
        return self.wait_for(shown, f"for program {pid} to show a window on the bus")

    def cmd_timeout(self, seconds):
        self.timeout = float(seconds)
        return []

    def cmd_wait(self, control):
        self.wait_for(lambda: self.find(control) and [], f"for {control} to show")
        return []

    def cmd_gone(self, control):
        self.wait_for(lambda: [] if not self.matches(control) else None, f"for {control} to go")
        return []

    def cmd_count(self, control):
        return [len(self.matches(control))]

    def text_of(self, control):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        return Atspi.Text.get_text(accessible, 0, -1)

    def cmd_text(self, control):
        return [self.text_of(control)]

    def cmd_wait_text(self, control, expected):
        last = [None]
        def probe():
            last[0] = self.text_of(control)
            return [last[0]] if last[0] == expected else None
        try:
            return self.wait_for(probe, "")
        except Failure:
            if last[0] is None:
                raise Failure(f"no {control} with a text shows")
            return [last[0]]

    def cmd_focus(self):
        return self.focused()

    def cmd_wait_focus(self, control):
        role, name, _ = parse_control(control)
        def probe():
            focus = self.focused()
            return focus if role_matches(role, focus[0]) and focus[1] == name else None
        try:
            return self.wait_for(probe, "")
        except Failure:
            return self.focused()

    def cmd_wait_focus_off(self, role, name):
        def probe():
            focus = self.focused()
            return focus if focus != [ROLE_NAMES.get(role, role), name] else None
        try:
            return self.wait_for(probe, "")
        except Failure:
            return self.focused()

    def cmd_selection(self, control):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        values = []
        if Atspi.Text.get_n_selections(accessible) > 0:
            selected = Atspi.Text.get_selection(accessible, 0)
            if selected.end_offset > selected.start_offset:
                values = [selected.start_offset, selected.end_offset]
        return values + [Atspi.Text.get_caret_offset(accessible)]

    def cmd_states(self, control):
        accessible, _ = self.find(control)
        return [" ".join(sorted(states_of(accessible)))]

    def cmd_extents(self, control):
        return self.extents(*self.find(control))

    def cmd_window(self, control):
        _, window = self.find(control)
        return [self.x_window(window)]

    def cmd_controls(self, control):
        window, _ = self.find(control)
        return [
            f"{self.role(a)}:{a.get_name()} " + " ".join(map(str, self.extents(a, window)))
            for a, _ in self.walk(window, window)
            if "showing" in states_of(a)
        ]

    def cmd_act(self, control, action):
        accessible, _ = self.find(control)
        names = [Atspi.Action.get_action_name(accessible, i)
                 for i in range(Atspi.Action.get_n_actions(accessible))]
        if action not in names:
            raise Failure(f"{control} has no action '{action}', only {names}")
        return [answer(Atspi.Action.do_action(accessible, names.index(action)))]

    def cmd_set_text(self, control, text):
        accessible, _ = self.find(control)
        if accessible.get_editable_text_iface() is None:
            raise Failure(f"{control} has no editable text")
        return [answer(Atspi.EditableText.set_text_contents(accessible, text))]

    def cmd_insert(self, control, position, text, length):
        accessible, _ = self.find(control)
        if accessible.get_editable_text_iface() is None:
            raise Failure(f"{control} has no editable text")
        began = time.monotonic()
        done = Atspi.EditableText.insert_text(accessible, int(position), text, int(length))
        self.answered_in = time.monotonic() - began
        return [answer(done)]

    def editable(self, control):
        accessible, _ = self.find(control)
        if accessible.get_editable_text_iface() is None:
            raise Failure(f"{control} has no editable text")
        return accessible

    def cmd_delete(self, control, start, end):
        return [answer(Atspi.EditableText.delete_text(self.editable(control), int(start),
                                                      int(end)))]

    def cmd_cut(self, control, start, end):
        return [answer(Atspi.EditableText.cut_text(self.editable(control), int(start),
                                                   int(end)))]

    def cmd_paste_at(self, control, position):
        return [answer(Atspi.EditableText.paste_text(self.editable(control), int(position)))]

    def cmd_timed(self, command, *args):
        handler = getattr(self, "cmd_" + command, None)
        if handler is None:
            raise Failure(f"no command '{command}'")
        self.answered_in = None
        began = time.monotonic()
        values = handler(*args)
        spent = time.monotonic() - began if self.answered_in is None else self.answered_in
        return [f"{spent * 1000:.1f}"] + list(values)

    def cmd_grab_focus(self, control):
        accessible, _ = self.find(control)
        return [answer(Atspi.Component.grab_focus(accessible))]

    def cmd_alert(self, title):
        alert, _ = self.wait_for(lambda: self.find(f"alert:{title}"), f"for an alert '{title}'")
        texts, buttons = [], []
        for a, _ in self.walk(alert, alert):
            if self.role(a) == "label" and a.get_name():
                texts.append(a.get_name())
            elif self.role(a) == "push button":
                buttons.append(a.get_name())
        return ["\n".join(texts), " ".join(buttons)]

    BOUNDARIES = [
        ("char", Atspi.TextBoundaryType.CHAR),
        ("word start", Atspi.TextBoundaryType.WORD_START),
        ("word end", Atspi.TextBoundaryType.WORD_END),
        ("sentence start", Atspi.TextBoundaryType.SENTENCE_START),
        ("sentence end", Atspi.TextBoundaryType.SENTENCE_END),
        ("line start", Atspi.TextBoundaryType.LINE_START),
        ("line end", Atspi.TextBoundaryType.LINE_END),
    ]
    QUESTIONS = [
        ("at", Atspi.Text.get_text_at_offset),
        ("before", Atspi.Text.get_text_before_offset),
        ("after", Atspi.Text.get_text_after_offset),
    ]

    @staticmethod
    def sample(count, most):
        """Every offset from -1 to count + 1, or, past MOST of them, both
        ends and offsets spread evenly between."""
        if count + 3 <= most:
            return list(range(-1, count + 2))
        ends = list(range(-1, 9)) + list(range(count - 8, count + 2))
        step = max(1, count // max(1, most - len(ends)))
        return sorted(set(ends + list(range(9, count - 8, step))))

    def cmd_text_questions(self, control, limit_ms, most):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        count = Atspi.Text.get_character_count(accessible)
        whole = Atspi.Text.get_text(accessible, 0, -1)
        limit = float(limit_ms) / 1000
        asked = hung = wrong = 0
        slowest = 0.0
        faults = []
        for offset in self.sample(count, int(most)):
            for kind, boundary in self.BOUNDARIES:
                for question, ask in self.QUESTIONS:
                    what = f"{kind} {question} {offset}"
                    asked += 1
                    began = time.monotonic()
                    try:
                        answer = ask(accessible, offset, boundary)
                    except GLib.Error as error:
                        # A program that hangs answers nothing more.
                        hung += 1
                        faults.append(f"{what}: no answer ({error.message})")
                        return [asked, hung, wrong, round(slowest * 1000, 1)] + faults[:10]
                    spent = time.monotonic() - began
                    slowest = max(slowest, spent)
                    if spent > limit:
                        hung += 1
                        faults.append(f"{what}: {spent * 1000:.0f} ms")
                    start, end = answer.start_offset, answer.end_offset
                    if 0 <= start <= end <= count:
                        right = answer.content == whole[start:end]
                    else:
                        right = start == end == -1 and answer.content == ""
                    if not right:
                        wrong += 1
                        faults.append(f"{what}: '{answer.content[:20]}' at {start}..{end}")
        return [asked, hung, wrong, round(slowest * 1000, 1)] + faults[:10]

    def text_control(self, control):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        return accessible

    def cmd_piece(self, control, boundary, question, offset):
        accessible = self.text_control(control)
        ask = dict(self.QUESTIONS)[question]
        piece = ask(accessible, int(offset), dict(self.BOUNDARIES)[boundary])
        return [piece.content, piece.start_offset, piece.end_offset]

    GRANULARITIES = {
        "char": Atspi.TextGranularity.CHAR,
        "word": Atspi.TextGranularity.WORD,
        "sentence": Atspi.TextGranularity.SENTENCE,
        "line": Atspi.TextGranularity.LINE,
        "paragraph": Atspi.TextGranularity.PARAGRAPH,
    }

    def cmd_string_at(self, control, granularity, offset):
        accessible = self.text_control(control)
        piece = Atspi.Text.get_string_at_offset(accessible, int(offset),
                                                self.GRANULARITIES[granularity])
        return [piece.content, piece.start_offset, piece.end_offset]

    def cmd_character_at(self, control, offset):
        return [Atspi.Text.get_character_at_offset(self.text_control(control), int(offset))]

    def cmd_range_box(self, control, start, end):
        accessible = self.text_control(control)
        began = time.monotonic()
        box = Atspi.Text.get_range_extents(accessible, int(start), int(end),
                                           Atspi.CoordType.SCREEN)
        self.answered_in = time.monotonic() - began
        return [box.x, box.y, box.width, box.height]

    def cmd_characters(self, control):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        return [Atspi.Text.get_character_count(accessible)]

    def cmd_boxes(self, control):
        accessible, _ = self.find(control)
        if accessible.get_text_iface() is None:
            raise Failure(f"{control} has no text")
        boxes = []
        for offset in range(Atspi.Text.get_character_count(accessible)):
            box = Atspi.Text.get_character_extents(accessible, offset, Atspi.CoordType.SCREEN)
            boxes.append(f"{box.x} {box.y} {box.width} {box.height}")
        return boxes

    def run(self):
        for line in sys.stdin:
            fields = [unescape(f) for f in line.rstrip("\n").split("\t")]
            ident, command, args = fields[0], fields[1] if len(fields) > 1 else "", fields[2:]
            if command == "quit":
                break
            try:
                handler = getattr(self, "cmd_" + command, None)
                if handler is None:
                    raise Failure(f"no command '{command}'")
                reply = ["ok"] + [escape(v) for v in handler(*args)]
            except TypeError as error:
                reply = ["fail", escape(f"{command}: {error}")]
            except (Failure, GLib.Error) as error:
                reply = ["fail", escape(str(error))]
            print("\t".join([ident] + reply), flush=True)


if __name__ == "__main__":
    # A program that stops answering must not hold the test up for D-Bus's
    # default 25 s on every call.
    Atspi.set_timeout(2000, 10000)
    Driver().run()
