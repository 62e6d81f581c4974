#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A restless student at the keyboard: starts Mirtova under a private X server and, for the time
given, clicks, types and presses keys at random, aimed at the controls of whichever window is on
top. It fails on a sanitizer report, an exit that was not asked for or not clean, and on 30
seconds in which the program does not answer the window manager's ping.

Usage: monkey.py [--seconds S] [--seed N] [--out DIR] PROGRAM
On a failure the folder named on stderr keeps the last actions, the program's output and a
screenshot. The same seed gives the same choices, and the program is started with it as its own
--seed, so it draws the same pictures and samples (its own timing may still differ)."""
import argparse
import collections
import os
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screens as S  # noqa: E402
import xwin  # noqa: E402

HANG_SECONDS = 30.0
PING_INTERVAL = 0.5
SANITIZER_MARKS = [b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:",
                   b"ERROR: UndefinedBehaviorSanitizer", b"AddressSanitizer:DEADLYSIGNAL",
                   b"WARNING: ThreadSanitizer", b"SUMMARY: AddressSanitizer",
                   b"SUMMARY: UndefinedBehaviorSanitizer", b"==ERROR:"]
TITLE_SUFFIX = " \u2014 Mirtova"
LEAVE_GRACE = 120.0  # an exit this long after a way out was taken counts as asked for


class Failure(Exception):
    pass


class Pinger(threading.Thread):
    """Pings the program's window every half second from a connection of its own and keeps the
    oldest unanswered ping's age and the slowest answer."""

    def __init__(self, display):
        super().__init__(daemon=True)
        self.x = xwin.Display(display)
        self.x.listen_for_pings()
        self.lock = threading.Lock()
        self.target = None
        self.serial = 0
        self.sent = {}  # serial -> (time sent, the monkey's last action then)
        self.slowest = 0.0
        self.slowest_note = ""
        self.note = ""  # what the monkey was doing, for the slowest answer
        self.answers = 0
        self.stopped = False

    def aim(self, wid):
        with self.lock:
            self.target = wid
            self.sent.clear()

    def silent_for(self):
        with self.lock:
            if not self.sent:
                return 0.0
            return time.monotonic() - min(t for t, _ in self.sent.values())

    def run(self):
        next_ping = 0.0
        while not self.stopped:
            now = time.monotonic()
            with self.lock:
                target = self.target
                # One ping in flight at a time: a busy program gets no pile of them.
                if target and not self.sent and now >= next_ping:
                    self.serial += 1
                    self.sent[self.serial] = (now, self.note)
                    self.x.ping(target, self.serial)
                    next_ping = now + PING_INTERVAL
            answers = self.x.ping_answers(0.1)
            now = time.monotonic()
            with self.lock:
                for serial in answers:
                    sent = self.sent.pop(serial, None)
                    if sent is None:
                        continue
                    self.answers += 1
                    if now - sent[0] > self.slowest:
                        self.slowest = now - sent[0]
                        self.slowest_note = sent[1]


def xdotool(*args):
    try:
        subprocess.run(["xdotool"] + [str(a) for a in args], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=20, check=False)
    except subprocess.TimeoutExpired:
        pass


class Monkey:
    def __init__(self, args):
        self.args = args
        self.program = os.path.abspath(args.program)
        self.r = random.Random(args.seed)
        # The program draws from the same seed at every start, so a failing run can be repeated
        # with the same pictures and samples as well as the same choices.
        self.program_seed = args.seed % 2**32
        self.log = collections.deque(maxlen=200)
        self.actions = 0
        self.restarts = 0
        self.starts = 0
        self.exits = collections.Counter()
        self.t0 = time.monotonic()
        self.work = tempfile.mkdtemp(prefix="mirtova-monkey-")
        self.home = os.path.join(self.work, "home")
        self.runtime = os.path.join(self.work, "run")
        self.bin = os.path.join(self.work, "bin")
        self.opened = os.path.join(self.work, "opened.txt")
        for d in (self.home, self.runtime, self.bin):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        opener = os.path.join(self.bin, "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.opened)
        os.chmod(opener, stat.S_IRWXU)
        self.xvfb = None
        self.proc = None
        self.proc_log = None
        self.log_path = None
        self.log_scanned = 0
        self.leave_at = -1e9
        self.leave_what = ""
        self.menu = None
        self.dialog_actions = 0  # actions spent in the current settings dialog
        self.dialog_wid = None
        self.stay = {}  # window id -> actions while it was on top, for the windows on screen
        self.pinger = None

    # --- bookkeeping -------------------------------------------------------------------------

    def now(self):
        return time.monotonic() - self.t0

    def note(self, where, what):
        self.actions += 1
        line = "%8.2f  %-12s %s" % (self.now(), where, what)
        self.log.append(line)
        if self.pinger:
            self.pinger.note = line.strip()
        if self.args.verbose:
            print(line, file=sys.stderr)

    def leaving(self, what):
        self.leave_at = time.monotonic()
        self.leave_what = what

    # --- the X server and the program ------------------------------------------------------------

    def start_x(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % (S.SCREEN_W, S.SCREEN_H),
             "-nolisten", "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(w)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        if not number.strip():
            raise SystemExit("monkey: Xvfb did not start")
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        self.x = xwin.Display(self.display)
        self.pinger = Pinger(self.display)
        self.pinger.start()

    def program_env(self):
        env = dict(os.environ)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, DISPLAY=self.display,
                   PATH=self.bin + os.pathsep + env.get("PATH", ""), QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            env.pop(name, None)
        supp = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                            "sanitizers", "lsan.supp")
        # As the tests run, less strict string checks: libxkbcommon-x11 (the keyboard under X)
        # copies atom names with strndup from buffers that are not NUL-terminated, which those
        # checks take for an overflow.
        env.setdefault("ASAN_OPTIONS", "halt_on_error=1:abort_on_error=0:"
                       "detect_stack_use_after_return=1")
        env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
        env.setdefault("LSAN_OPTIONS", "suppressions=%s:print_suppressions=0" % supp)
        return env

    def command_line(self):
        """Runs the program once with a random line of --law or --sample, as a lecturer's script
        does: it must end by itself within a minute, cleanly, with its file written (code 0) or
        with the window's message and no file (code 2)."""
        out = os.path.join(self.work, "command-%d" % (self.starts + 1))
        args = [self.program, "--seed", str(self.program_seed)]
        if self.r.random() < 0.6:
            law = self.r.choice(sorted(S.COMMAND_LAWS))
            fields, runs = S.COMMAND_LAWS[law]
            out += ".png"
            args += ["--law", law, "--picture", out]
            for name, valid in fields.items():
                if self.r.random() < 0.7:
                    args += ["--set", "%s=%s" % (name, valid(self.r))]
            if law in S.COMMAND_PAIRS and self.r.random() < 0.7:
                a, b, pick = S.COMMAND_PAIRS[law]
                va, vb = pick(self.r)
                args += ["--set", "%s=%s" % (a, va), "--set", "%s=%s" % (b, vb)]
            if runs:
                ks = [str(self.r.randint(*runs)) for _ in range(self.r.randint(0, 3))]
                if ks:
                    args += ["--runs", ",".join(ks)]
            if self.r.random() < 0.3:
                args.append("--readout")
            if self.r.random() < 0.3:
                args += ["--size", self.r.choice(["640x480", "1024x768", "1920x1080"])]
        else:
            dist = self.r.choice(sorted(S.COMMAND_SAMPLES))
            params = S.COMMAND_SAMPLES[dist]
            out += ".txt"
            args += ["--sample", dist]
            if params is None:
                args += [self.r.choice(["fej", "írás", "1", "-2,5", ""]) for _ in range(self.r.randint(1, 4))]
            else:
                args += [valid(self.r) for valid in params]
            args += ["--count", S.whole(1, 100000, 2000)(self.r), "--output", out]
        env = self.program_env()
        if self.r.random() < 0.5:
            env.pop("DISPLAY")  # no display: Qt's in-memory platform
            env.pop("QT_QPA_PLATFORM")
        self.note("command", " ".join(args[1:]))
        log_path = os.path.join(self.work, "command.log")
        with open(log_path, "wb") as log:
            try:
                code = subprocess.run(args, stdin=subprocess.DEVNULL, stdout=log,
                                      stderr=subprocess.STDOUT, env=env, cwd=self.home,
                                      timeout=60).returncode
            except subprocess.TimeoutExpired:
                raise Failure("the command line did not end within 60 s: %s" % " ".join(args[1:]))
        with open(log_path, "rb") as log:
            text = log.read()
        for mark in SANITIZER_MARKS:
            if mark in text:
                self.log_path = log_path
                raise Failure("sanitizer report (%s) from the command line" % mark.decode())
        written = os.path.exists(out) and os.path.getsize(out) > 0
        if code == 0 and written:
            return
        if code == 2 and not written and b"mirtova: " in text:
            return
        self.log_path = log_path
        raise Failure("the command line ended with code %d%s: %s"
                      % (code, "" if written else ", no file", " ".join(args[1:])))

    def start_program(self):
        # Now and then a line from a lecturer's script first, which shows no window.
        if self.r.random() < 0.5:
            self.command_line()
        self.starts += 1
        self.log_path = os.path.join(self.work, "program-%d.log" % self.starts)
        self.proc_log = open(self.log_path, "wb")
        self.log_scanned = 0
        self.proc = subprocess.Popen([self.program, "--seed", str(self.program_seed)],
                                     stdin=subprocess.DEVNULL, stdout=self.proc_log,
                                     stderr=subprocess.STDOUT, env=self.program_env(),
                                     cwd=self.home, start_new_session=True)
        self.note("start", "program started (pid %d)" % self.proc.pid)
        self.leave_at = -1e9
        deadline = time.monotonic() + HANG_SECONDS
        while time.monotonic() < deadline:
            self.check_output()
            if self.proc.poll() is not None:
                self.program_ended()
                return False
            for w in self.x.top_windows():
                if self.kind(w)[0] == "menu":
                    self.menu = w
                    self.pinger.aim(w.wid)
                    return True
            time.sleep(0.1)
        raise Failure("the main menu did not appear within %d s of the start" % HANG_SECONDS)

    def check_output(self):
        # From a little before where the last look ended, so a mark split by it is seen whole.
        start = max(0, self.log_scanned - 64)
        with open(self.log_path, "rb") as f:
            f.seek(start)
            text = f.read()
        self.log_scanned = start + len(text)
        for mark in SANITIZER_MARKS:
            if mark in text:
                # Let the report be written out completely before it is kept.
                deadline = time.monotonic() + 20
                while self.proc.poll() is None and time.monotonic() < deadline:
                    time.sleep(0.2)
                raise Failure("sanitizer report (%s) in the program's output" % mark.decode())

    def program_ended(self):
        """The program ended: fine only with code 0 after a way out was taken."""
        code = self.proc.returncode
        self.proc_log.close()
        self.pinger.aim(None)
        self.check_output()
        if code < 0:
            raise Failure("the program was ended by signal %d (%s)"
                          % (-code, signal.Signals(-code).name))
        if code != 0:
            raise Failure("the program ended with exit code %d" % code)
        if time.monotonic() - self.leave_at > LEAVE_GRACE:
            raise Failure("the program ended (code 0) although no way out was taken")
        self.exits[self.leave_what] += 1
        self.note("exit", "program ended cleanly after %s" % self.leave_what)
        self.proc = None

    def watch(self):
        """Between two actions: the program's output, its end and its answers."""
        self.check_output()
        if self.proc.poll() is not None:
            self.program_ended()
            return False
        silent = self.pinger.silent_for()
        if silent > HANG_SECONDS:
            raise Failure("the program did not answer the ping for %.0f s" % silent)
        return True

    # --- what is on the screen -------------------------------------------------------------------

    def kind(self, w):
        """(kind, name) of a top-level window: menu, message, law, dialog, sample, progress, save,
        popup or other."""
        title = w.title[:-len(TITLE_SUFFIX)] if w.title.endswith(TITLE_SUFFIX) else w.title
        size = (w.width, w.height)
        if w.popup:
            return ("popup", "") if w.height >= 30 else ("tip", "")
        if title == "Mirtova":
            return ("menu", "") if size == S.MENU_SIZE else ("message", "")
        if title in S.LAWS:
            if size == (S.SCREEN_W, S.SCREEN_H):
                return "law", title
            if title in S.DIALOGS and size == S.DIALOGS[title].size:
                return "dialog", title
            return "message", title
        if title == S.SAMPLE_TITLE:
            return ("sample", "") if size == S.SAMPLE_SIZE else ("progress", "")
        if title in (S.SAVE_TITLE, S.RECORD_TITLE):
            return ("save", title) if w.width >= 350 and w.height >= 250 else ("message", "")
        return "other", title

    def top(self):
        windows = [w for w in self.x.top_windows() if self.kind(w)[0] != "tip"]
        return windows[-1] if windows else None

    # --- input -----------------------------------------------------------------------------------

    def click(self, w, x, y, button=1, repeat=1):
        args = ["mousemove", w.x + x, w.y + y, "click"]
        if repeat > 1:
            args += ["--repeat", repeat, "--delay", 60]
        xdotool(*(args + [button]))

    def key(self, *keys):
        xdotool("key", "--delay", 30, *keys)

    def type_text(self, text):
        if text == "":
            self.key("BackSpace")
        else:
            xdotool("type", "--delay", 2, "--", text)

    def fill(self, w, x, y, text, where, name):
        """Clicks into a field, selects its text and types over it."""
        self.click(w, x, y)
        self.key("ctrl+a")
        self.type_text(text)
        self.note(where, "field %s := %r" % (name, text if len(text) < 40 else text[:37] + "..."))

    def junk(self):
        text = self.r.choice(S.JUNK)
        if self.r.random() < 0.1:
            text = "".join(self.r.choice("0123456789,-. eE") for _ in range(self.r.randint(1, 12)))
        return text

    def random_key(self):
        return self.r.choice(["Escape", "Return", "Tab", "space", "1", "0", "comma", "minus", "a",
                              "BackSpace", "Delete", "Up", "Down", "Left", "Right", "shift+Tab",
                              "ctrl+c", "ctrl+s", "ctrl+a", "ctrl+z", "Home", "End", "F1", "9",
                              "ctrl+v", "alt+F4", "Menu", "F5", "F6", "F7", "F8"])

    def pick(self, table):
        total = sum(weight for weight, _ in table)
        x = self.r.uniform(0, total)
        for weight, action in table:
            x -= weight
            if x <= 0:
                return action
        return table[-1][1]

    # --- actions by window ------------------------------------------------------------------------

    def act(self):
        w = self.top()
        if w is None:
            time.sleep(0.2)
            return
        kind, name = self.kind(w)
        shown = {v.wid for v in self.x.top_windows()}
        self.stay = {wid: n for wid, n in self.stay.items() if wid in shown}
        self.stay[w.wid] = self.stay.get(w.wid, 0) + 1
        if kind != "dialog" or w.wid != self.dialog_wid:
            self.dialog_actions = 0
            self.dialog_wid = w.wid if kind == "dialog" else None
        getattr(self, "on_" + kind)(w, name)

    def on_menu(self, w, _):
        def radio():
            i = self.r.randrange(9)
            self.click(w, 16 + self.r.randint(3, 60), S.MENU_RADIOS[i] + 10)
            self.note("menu", "radio %s" % S.MENU_LAWS[i])

        def law():
            # Mostly a law is picked first, then demonstrated.
            radio()
            button("Demonstrálás")()

        def button(caption):
            def press():
                self.click(w, S.MENU_BUTTONS[caption] + self.r.randint(5, 110), 296 + 12)
                self.note("menu", "click %s" % caption)
            return press

        def keys():
            k = self.r.choice(["Tab", "Down", "Up", "space", "Return", "F1", "Escape", "ctrl+s"])
            self.key(k)
            self.note("menu", "key %s" % k)

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            self.click(w, x, y)
            self.note("menu", "click at %d,%d" % (x, y))

        def close():
            self.leaving("closing the menu")
            self.x.close_window(w.wid)
            self.note("menu", "close the menu window")

        self.pick([(2, radio), (5, law), (2, button("Demonstrálás")), (1.5, button("Mintagenerálás")),
                   (0.4, button("Leírás")), (1, keys), (0.5, anywhere), (0.04, close)])()

    def law_click(self, w, law_title, role_or_caption):
        law = S.LAWS[law_title]
        for caption, left, role in law.buttons:
            if role_or_caption in (role, caption):
                if role == "exit":
                    self.leaving("Kilépés")
                self.click(w, left + self.r.randint(4, 110), S.ROW_TOP + self.r.randint(4, 21))
                self.note(short(law_title), "click %s" % (caption or "the button at %d" % left))
                return True
        return False

    def set_k(self, w, law_title, text):
        law = S.LAWS[law_title]
        self.fill(w, law.k_left + 30, S.ROW_TOP + 12, text, short(law_title), "k")

    def focus_law(self, w):
        # A click on the picture's top margin gives the window the keyboard without touching a
        # control: there is no window manager to hand the focus back after a dialog.
        self.click(w, self.r.randint(600, 760), 4)

    def escape(self, w, title):
        self.focus_law(w)
        self.key("Escape")
        self.note(short(title), "Escape")

    def on_law(self, w, title):
        law = S.LAWS[title]
        has_k = law.k_left is not None

        def setup():
            self.law_click(w, title, "setup")

        def run():
            if has_k:
                lo, hi = law.k_normal
                k = self.r.choice([lo, hi, self.r.randint(lo, hi), self.r.randint(lo, max(lo, hi // 10))])
                self.set_k(w, title, str(k))
            self.law_click(w, title, "repeat") or self.law_click(w, title, "setup")

        def run_bad_k():
            self.set_k(w, title, self.junk())
            self.law_click(w, title, "repeat")

        def default_k():
            self.set_k(w, title, str(law.k_min if self.r.random() < 0.5 else law.k_normal[0] + 1))

        def other():
            captions = [c for c, _, role in law.buttons if role == "other"]
            lefts = [left for _, left, role in law.buttons if role == "other"]
            if not lefts:
                return setup()
            i = self.r.randrange(len(lefts))
            self.click(w, lefts[i] + self.r.randint(4, 110), S.ROW_TOP + 12)
            self.note(short(title), "click %s" % (captions[i] or "the button at %d" % lefts[i]))

        def long_run():
            lo, hi = law.k_long
            self.set_k(w, title, str(self.r.choice([lo, hi, self.r.randint(lo, hi)])))
            self.law_click(w, title, "repeat")
            wait = self.r.uniform(1, 6)
            self.pause(wait)
            if self.r.random() < 0.3:
                nested()
            self.escape(w, title)
            self.pause(0.5)
            self.escape(w, title)

        def nested():
            # Another press while a run goes on: it runs nested at the run's next event point.
            if has_k and self.r.random() < 0.6:
                lo, hi = law.k_normal
                self.set_k(w, title, str(self.r.randint(lo, max(lo, hi // 4))))
            self.law_click(w, title, "repeat") or self.law_click(w, title, "setup")
            self.pause(self.r.uniform(0.05, 1.0))
            self.law_click(w, title, self.r.choice(["repeat", "setup", "other", "repeat", "back"]))

        def escape():
            self.escape(w, title)

        def keys():
            k = self.r.choice(["ctrl+c", "ctrl+s", "F1", "Escape", "Tab", "space", "Return",
                               self.random_key()])
            if k in ("space", "Return", "KP_Enter") or self.r.random() < 0.3:
                self.focus_law(w)
            if k in ("space", "Return"):
                self.leaving("%s on a law window's focused button" % k)
            self.key(k)
            self.note(short(title), "key %s" % k)

        def picture_menu():
            x, y = self.r.randint(50, 1300), self.r.randint(70, 700)
            self.click(w, x, y, button=3)
            self.note(short(title), "right click at %d,%d" % (x, y))

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            for caption, left, role in law.buttons:
                if role == "exit" and left <= x < left + 115 and S.ROW_TOP <= y < S.ROW_TOP + 25:
                    self.leaving("a click on Kilépés")
            self.click(w, x, y)
            self.note(short(title), "click at %d,%d" % (x, y))

        table = [(4, setup), (6 if has_k else 3, run), (1 if has_k else 0, run_bad_k),
                 (0.5 if has_k else 0, default_k), (3, other), (0.5 if has_k else 0, long_run),
                 (1.2, nested), (2, escape), (2, keys), (0.5, picture_menu), (1, anywhere),
                 # A student moves on to another law sooner or later.
                 (0.4 + 0.02 * self.stay[w.wid], lambda: self.law_click(w, title, "back")),
                 (0.05, lambda: self.law_click(w, title, "exit"))]
        self.pick(table)()

    def on_dialog(self, w, title):
        dialog = S.DIALOGS[title]
        self.dialog_actions += 1
        by_name = {f.name: f for f in dialog.fields}

        def valid_text(field):
            for a, b, make in dialog.pairs:
                if field.name in (a, b):
                    return None
            if self.r.random() < 0.4 and field.default is not None:
                return field.default
            return field.valid(self.r)

        def fill_valid(field):
            for a, b, make in dialog.pairs:
                if field.name in (a, b):
                    ta, tb = make(self.r)
                    x, y = by_name[a].centre()
                    self.fill(w, x, y, ta, "dialog", a)
                    x, y = by_name[b].centre()
                    self.fill(w, x, y, tb, "dialog", b)
                    return
            x, y = field.centre()
            self.fill(w, x, y, valid_text(field), "dialog", field.name)

        def accept():
            if self.r.random() < 0.5:
                self.click(w, dialog.button[0] + self.r.randint(4, 110), dialog.button[1] + 12)
                self.note("dialog", "click Ábrázolás")
            else:
                self.key("Return")
                self.note("dialog", "key Return")

        def all_valid_and_accept():
            done = set()
            for field in dialog.fields:
                if field.name not in done:
                    fill_valid(field)
                    done.add(field.name)
                    for a, b, _ in dialog.pairs:
                        if field.name in (a, b):
                            done.update((a, b))
            if dialog.radios and self.r.random() < 0.5:
                radio()
            accept()

        def junk_field():
            if not dialog.fields:
                return radio() if dialog.radios else accept()
            field = self.r.choice(dialog.fields)
            x, y = field.centre()
            self.fill(w, x, y, self.junk(), "dialog", field.name)

        def valid_field():
            if not dialog.fields:
                return radio() if dialog.radios else accept()
            fill_valid(self.r.choice(dialog.fields))

        def radio():
            if not dialog.radios:
                return accept()
            left, top = self.r.choice(dialog.radios)
            self.click(w, left + self.r.randint(3, 30), top + 9)
            self.note("dialog", "radio at %d,%d" % (left, top))

        def keys():
            k = self.r.choice(["Escape", "Escape", "Tab", "Return", "space", "F1", "ctrl+c",
                               self.random_key()])
            self.key(k)
            self.note("dialog", "key %s" % k)

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            self.click(w, x, y)
            self.note("dialog", "click at %d,%d" % (x, y))

        # The longer the student stays, the likelier a valid try: dialogs close only then.
        if self.r.random() < min(0.8, 0.1 * self.dialog_actions):
            return all_valid_and_accept()
        self.pick([(3, junk_field), (3, valid_field), (1.5 if dialog.radios else 0, radio),
                   (3, accept), (1.5, keys), (0.7, anywhere)])()

    def on_message(self, w, name):
        def ok_button():
            x, y = w.width - self.r.randint(30, 80), w.height - self.r.randint(14, 28)
            self.click(w, x, y)
            self.note("message", "click near OK at %d,%d" % (x, y))

        def keys():
            k = self.pick([(3, "Return"), (3, "Escape"), (1, "space"), (0.3, "F1"), (0.3, "Tab"),
                           (0.3, "ctrl+c"), (0.2, "a")])
            self.key(k)
            self.note("message", "key %s" % k)

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            self.click(w, x, y)
            self.note("message", "click at %d,%d" % (x, y))

        self.pick([(6, keys), (2, ok_button), (0.5, anywhere)])()

    def on_popup(self, w, _):
        def item(i):
            def press():
                self.click(w, self.r.randint(10, max(11, w.width - 10)), 10 + i * (w.height - 8) // 2)
                self.note("popup", "menu item %d" % (i + 1))
            return press

        def key():
            k = self.r.choice(["Escape", "Escape", "Down", "Return"])
            self.key(k)
            self.note("popup", "key %s" % k)

        def record():
            # The picture's menu: its fourth entry starts or stops a recording.
            if w.height < S.PICTURE_MENU_RECORD_Y + 10:
                return key()
            self.click(w, self.r.randint(20, max(21, w.width // 2)), S.PICTURE_MENU_RECORD_Y)
            self.note("popup", "menu item Futás rögzítése / Rögzítés leállítása")

        self.pick([(3, key), (1, item(0)), (0.7, item(1)), (0.4, record)])()

    def on_save(self, w, title):
        ext = ".gif" if title == S.RECORD_TITLE else ".png"

        def escape():
            self.key("Escape")
            self.note("save", "Escape")

        def save_as():
            choice = self.r.random()
            if choice < 0.6:
                name = os.path.join(self.home, "kepek", "kep%d%s" % (self.r.randint(1, 5), ext))
                os.makedirs(os.path.dirname(name), exist_ok=True)
            elif choice < 0.8:
                name = os.path.join(self.home, "nincs", "ilyen", "mappa" + ext)
            else:
                name = os.path.join(self.home, self.r.choice(["a b.png", "ékezet ő.png", "noext",
                                                             ".png", "x" * 200 + ".png"]))
            # The file dialog opens with its name field focused and the proposed name selected.
            self.key("ctrl+a")
            self.type_text(name)
            self.key("Return")
            self.note("save", "save as %r" % name)

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            self.click(w, x, y)
            self.note("save", "click at %d,%d" % (x, y))

        self.pick([(4, escape), (2, save_as), (0.5, anywhere)])()

    def on_progress(self, w, _):
        def wait():
            self.pause(self.r.uniform(0.3, 2))
            self.note("progress", "wait")

        def cancel():
            if self.r.random() < 0.5:
                self.key("Escape")
                self.note("progress", "Escape")
            else:
                self.click(w, w.width - 50, w.height - 22)
                self.note("progress", "click Mégse")

        self.pick([(3, wait), (2, cancel)])()

    def on_sample(self, w, _):
        def press():
            caption, top, fields = self.r.choice(S.SAMPLE_BUTTONS)
            if self.r.random() < 0.5:
                for name in ["Edit12"] + fields:
                    if self.r.random() < 0.5:
                        left, ftop, valid = S.SAMPLE_FIELDS[name]
                        self.fill(w, left + 35, ftop + 12, valid(self.r), "sample", name)
            if caption == "diszkrét egyenletes" and self.r.random() < 0.5:
                memo()
            self.click(w, 8 + self.r.randint(4, 140), top + 12)
            self.note("sample", "click %s" % caption)

        def field(valid):
            def set_field():
                name = self.r.choice(list(S.SAMPLE_FIELDS))
                left, top, make = S.SAMPLE_FIELDS[name]
                if valid:
                    text = S.SAMPLE_DEFAULTS[name] if self.r.random() < 0.4 else make(self.r)
                else:
                    text = self.junk()
                self.fill(w, left + 35, top + 12, text, "sample", name)
            return set_field

        def memo():
            left, top, width, height = S.SAMPLE_MEMO
            self.click(w, left + 30, top + 30)
            self.key("ctrl+a")
            lines = self.r.choice([[], ["alma", "körte", "szilva"], ["1", "", "2"], ["x"] * 40,
                                   ["ő" * 50]])
            if not lines:
                self.key("BackSpace")
            for i, line in enumerate(lines):
                if line:
                    self.type_text(line)
                if i + 1 < len(lines) or self.r.random() < 0.3:
                    self.key("Return")
            self.note("sample", "values box := %r" % lines[:4])

        def keys():
            k = self.r.choice(["Tab", "space", "Return", "F1", "ctrl+c", self.random_key()])
            self.key(k)
            self.note("sample", "key %s" % k)

        def close():
            if self.r.random() < 0.5:
                self.x.close_window(w.wid)
                self.note("sample", "close the window")
            else:
                self.key("Escape")
                self.note("sample", "Escape")

        def anywhere():
            x, y = self.r.randrange(w.width), self.r.randrange(w.height)
            self.click(w, x, y)
            self.note("sample", "click at %d,%d" % (x, y))

        self.pick([(5, press), (2.5, field(True)), (2, field(False)), (0.5, memo), (1, keys),
                   (0.5 + 0.1 * self.stay[w.wid], close), (0.5, anywhere)])()

    def on_other(self, w, name):
        k = self.r.choice(["Escape", "Return"])
        self.key(k)
        self.note("other", "key %s on %r %dx%d" % (k, name, w.width, w.height))

    # --- the session --------------------------------------------------------------------------------

    def pause(self, seconds):
        """Waits, watching the program meanwhile."""
        end = time.monotonic() + seconds
        while True:
            if self.proc is None or not self.watch():
                return
            left = end - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(0.1, left))

    def run(self):
        self.start_x()
        deadline = time.monotonic() + self.args.seconds
        while time.monotonic() < deadline:
            if self.proc is None:
                if self.starts:
                    self.restarts += 1
                if not self.start_program():
                    continue
            if not self.watch():
                continue
            self.act()
            self.pause(self.r.choice([0.03, 0.1, 0.2, 0.4, self.r.uniform(0.05, 1.2)]))
        if self.proc is not None:
            self.finish()

    def finish(self):
        """At the end of the time: leave the program as a student would, and check that exit."""
        deadline = time.monotonic() + 60
        while self.proc is not None and time.monotonic() < deadline:
            if not self.watch():
                return
            w = self.top()
            kind, name = self.kind(w) if w else ("none", "")
            if kind == "law":
                self.escape(w, name)
                self.law_click(w, name, "exit")
            elif kind == "menu":
                self.leaving("closing the menu")
                self.x.close_window(w.wid)
                self.note("end", "close the menu window")
            elif kind == "dialog":
                self.dialog_actions = 100
                self.on_dialog(w, name)
            elif kind == "sample":
                self.x.close_window(w.wid)
                self.note("end", "close the sample window")
            elif kind != "none":
                self.key("Escape")
                self.note("end", "Escape on %s" % kind)
            self.pause(0.7)
        if self.proc is not None:
            raise Failure("the program did not end within 60 s of being asked to at the end")

    def keep(self, reason):
        """Keeps what shows the failure in a folder of its own; returns the folder."""
        root = self.args.out or default_out(self.program)
        folder = os.path.join(root, time.strftime("monkey-%Y%m%d-%H%M%S") + "-seed%d" % self.args.seed)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "reason.txt"), "w") as f:
            f.write("%s\nseed %d (program --seed %d), %d actions, %d restarts, after %.1f s\n"
                    "replay: %s --seed %d --seconds %d %s\n"
                    % (reason, self.args.seed, self.program_seed, self.actions, self.restarts,
                       self.now(), sys.argv[0], self.args.seed, self.args.seconds, self.program))
        with open(os.path.join(folder, "actions.log"), "w") as f:
            f.write("\n".join(self.log) + "\n")
        try:
            subprocess.run(["import", "-window", "root", os.path.join(folder, "screen.png")],
                           env=dict(os.environ, DISPLAY=self.display), timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except (subprocess.TimeoutExpired, OSError):
            pass
        if self.proc is not None and self.proc.poll() is None and shutil.which("gdb"):
            # Where the program stands when it does not answer.
            pids = [self.proc.pid] + children(self.proc.pid)
            with open(os.path.join(folder, "stacks.txt"), "w") as f:
                for pid in pids:
                    f.write("=== pid %d\n" % pid)
                    f.flush()
                    try:
                        subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx",
                                        "-ex", "thread apply all bt"], stdout=f,
                                       stderr=subprocess.STDOUT, timeout=120)
                    except subprocess.TimeoutExpired:
                        f.write("gdb timed out\n")
        if self.log_path:
            shutil.copy(self.log_path, os.path.join(folder, "program.log"))
        if os.path.exists(self.opened):
            shutil.copy(self.opened, os.path.join(folder, "opened.txt"))
        return folder

    def stop(self):
        # The X connections go before the server does: Xlib ends the process on a lost one.
        if self.pinger:
            self.pinger.stopped = True
            self.pinger.join()
            self.pinger.x.close()
        if getattr(self, "x", None):
            self.x.close()
        for p in (self.proc, self.xvfb):
            if p is not None and p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def summary(self):
        opened = 0
        if os.path.exists(self.opened):
            with open(self.opened) as f:
                opened = sum(1 for _ in f)
        slow, during = (self.pinger.slowest, self.pinger.slowest_note) if self.pinger else (0, "")
        return ("seed %d (program --seed %d), %.0f s, %d actions, %d restarts, clean exits: %s, "
                "%d description opens, slowest ping answer %.2f s (after: %s)"
                % (self.args.seed, self.program_seed, self.now(), self.actions, self.restarts,
                   ", ".join("%d after %s" % (n, what) for what, n in self.exits.items()) or "none",
                   opened, slow, " ".join(during.split()[1:]) or "-"))


def short(title):
    """A law window's name in the action log: its title's first word."""
    return "law " + title.split()[0].rstrip("-")


def children(pid):
    found = []
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/children" % (pid, task)) as f:
                for child in f.read().split():
                    found.append(int(child))
                    found.extend(children(int(child)))
    except OSError:
        pass
    return found


def default_out(program):
    # Beside the build that was tested (program in <build>/app/), else the temporary folder.
    build = os.path.dirname(os.path.dirname(os.path.abspath(program)))
    if os.access(build, os.W_OK):
        return os.path.join(build, "monkey-failures")
    return tempfile.gettempdir()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", help="folder for the failure folders (default: beside the build)")
    parser.add_argument("--edge", type=float, default=S.EDGE[0],
                        help="share of valid texts at the edge of the double range")
    parser.add_argument("--verbose", action="store_true", help="print every action on stderr")
    args = parser.parse_args()
    S.EDGE[0] = args.edge
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print("monkey: %s is missing (scripts/install-deps.sh test)" % tool, file=sys.stderr)
            return 2
    monkey = Monkey(args)
    print("monkey: seed %d, %.0f s, program %s --seed %d"
          % (args.seed, args.seconds, monkey.program, monkey.program_seed), file=sys.stderr)
    code = 0
    try:
        monkey.run()
        print("monkey: PASS: " + monkey.summary())
    except Failure as failure:
        folder = monkey.keep(str(failure))
        print("monkey: FAIL: %s" % failure, file=sys.stderr)
        print("monkey: last actions:\n" + "\n".join(list(monkey.log)[-15:]), file=sys.stderr)
        print("monkey: kept in %s" % folder, file=sys.stderr)
        print("monkey: FAIL: %s; %s; see %s" % (failure, monkey.summary(), folder))
        code = 1
    except KeyboardInterrupt:
        code = 130
    finally:
        monkey.stop()
    return code


if __name__ == "__main__":
    sys.exit(main())
