#!/usr/bin/python3
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One whole series of Numerilo, worked as a child with a screen reader works it.

Reads every task from the accessibility tree (AT-SPI), types the answer with real key events
(xdotool), answers one task wrong three times and waits out the learn-now window, finishes all
40 tasks, reads the summary and ends the program through the end-of-series dialog by keyboard.
Every step checks what it read; any mismatch or timeout ends the run with exit status 1 and a
message saying what was expected and what was found.

Usage: child_run.py PROGRAM   (inside an X server, a D-Bus session and the accessibility bus;
tests/system/child-run.sh sets all that up). Screenshots go to $SHOTS_DIR.
"""

import faulthandler
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from numerilo_atspi import (  # noqa: E402
    STEP_TIMEOUT, Atspi, GLib, Mismatch, find_all, find_app, has_state, pump, showing, text_of,
    wait_for, walk)

TASK_COUNT = 40
WRONG_TASK = 5  # the task answered wrong three times
LEARN_NOW_MS = 15000

MSG_WRONG_FIRST = "Eingabe falsch!   -  Bitte noch mal nachrechnen!"
MSG_WRONG_AGAIN = "Eingabe wieder falsch!   -  Letzte Chance!"


def log(text):
    print(f"[child-run {time.strftime('%H:%M:%S')}] {text}", flush=True)


def expect(what, found, wanted):
    if found != wanted:
        raise Mismatch(f"{what}: expected {wanted!r}, found {found!r}")


class Program:
    """The running program as a screen reader sees it, and a keyboard to type into it."""

    def __init__(self, path, shots):
        self.shots = shots
        self.shot_number = 0
        self.log = open(os.path.join(shots, "numerilo.log"), "w")
        self.proc = subprocess.Popen([path], stdout=self.log, stderr=subprocess.STDOUT)
        self.events = []  # (kind, description of the source, new name or text)
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:property-change:accessible-name", "object:text-changed"):
            self.listener.register(kind)
        self.app = wait_for("the program on the accessibility bus", self._find_app, timeout=20)
        # Read every name and state afresh: events do not carry the new names.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        log(f"found the program on the accessibility bus (pid {self.proc.pid})")

    def _find_app(self):
        if self.proc.poll() is not None:
            raise Mismatch(f"the program ended early with status {self.proc.returncode}")
        return find_app(pid=self.proc.pid)

    def _on_event(self, event):
        # As a screen reader does: the event says that the name changed; the new name is read
        # from the object itself.
        try:
            event.source.clear_cache()
            description = event.source.get_description() or ""
            if event.type.startswith("object:property-change"):
                value = event.source.get_name() or ""
            else:
                value = event.any_data if isinstance(event.any_data, str) else ""
        except GLib.Error:
            description, value = "", ""
        self.events.append((event.type, description, value))

    # --- reading -------------------------------------------------------------------------
    def controls(self):
        self.app.clear_cache()
        return list(walk(self.app))

    def find(self, what, role=None, name=None, description=None, visible=True):
        """The one control that matches; None while there is none."""
        self.app.clear_cache()
        found = find_all(self.app, role=role, name=name, description=description,
                         visible=visible)
        if len(found) > 1:
            raise Mismatch(f"{len(found)} controls match {what}")
        return found[0] if found else None

    def get(self, what, timeout=STEP_TIMEOUT, **match):
        return wait_for(what, lambda: self.find(what, **match), timeout)

    def label(self, description, visible=True):
        """The text of the label that carries this description (its text is its name)."""
        acc = self.find(f"the label '{description}'", role=Atspi.Role.LABEL,
                        description=description, visible=visible)
        return None if acc is None else acc.get_name()

    def entry_text(self):
        return text_of(self.get("the entry field 'Ergebnis'", role=Atspi.Role.TEXT,
                                name="Ergebnis"))

    def announced(self, since, description, text):
        """True once the control with this description announced this text after event since."""
        return any(d == description and v == text for (_, d, v) in self.events[since:])

    # --- acting --------------------------------------------------------------------------
    def focus(self, title):
        """Gives the keyboard to the program's window whose title begins with title.

        The test screen has no window manager, so nobody else hands the keyboard focus to a
        window when it appears or when a dialog above it closes: we do what one would do.
        """
        pattern = "^" + re.escape(title)

        def focused():
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name",
                 pattern], capture_output=True, text=True, timeout=10).stdout.split()
            if not found:
                return False
            subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=True,
                           timeout=10, capture_output=True)
            active = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                    text=True, timeout=10).stdout.strip()
            return active == found[-1]

        wait_for(f"the window {title!r} to take the keyboard", focused)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=20)

    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", k], check=True, timeout=10)
            time.sleep(0.05)

    def shot(self, name):
        self.shot_number += 1
        path = os.path.join(self.shots, f"{self.shot_number:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], check=True, timeout=30)
        log(f"screenshot {path}")

    def dump(self):
        """The accessibility tree as it stands, for the log of a failed run."""
        lines = []
        try:
            for acc in self.controls():
                depth, parent = 0, acc.get_parent()
                while parent is not None and parent != self.app and depth < 12:
                    depth, parent = depth + 1, parent.get_parent()
                mark = "" if showing(acc) else " (hidden)"
                lines.append(f"{'  ' * depth}[{acc.get_role_name()}] {acc.get_name()!r} "
                             f"{acc.get_description()!r}{mark}")
        except GLib.Error as error:
            lines.append(f"(tree changed while read: {error})")
        return "\n".join(lines)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(timeout=10)
        self.log.close()


def solve(task):
    """The result of a task as the program shows it: '7 • 8 =', '63 : 9 =', '250 + 170 ='."""
    m = re.fullmatch(r"(\d+) ([+\-•:]) (\d+) =", task)
    if not m:
        raise Mismatch(f"the task does not read as a task: {task!r}")
    a, sign, b = int(m.group(1)), m.group(2), int(m.group(3))
    if sign == "+":
        return a + b
    if sign == "-":
        return a - b
    if sign == "•":
        return a * b
    if b == 0 or a % b:
        raise Mismatch(f"division task without a whole result: {task!r}")
    return a // b


WORDS = {"•": "mal", ":": "geteilt durch", "+": "plus", "-": "minus"}


def spoken(task):
    """The task as a screen reader is told it: '7 • 8 =' is '7 mal 8 gleich'."""
    a, sign, b, _ = task.split(" ")
    return f"{a} {WORDS[sign]} {b} gleich"


def shown_task(words):
    """The task as the screen shows it, from its words: '7 mal 8 gleich' is '7 • 8 ='."""
    m = re.fullmatch(r"(\d+) (mal|geteilt durch|plus|minus) (\d+) gleich", words or "")
    if not m:
        return None
    sign = {word: s for s, word in WORDS.items()}[m.group(2)]
    return f"{m.group(1)} {sign} {m.group(3)} ="


def read_task(program, number, since):
    """Waits for task number; it must have been announced since event index since."""
    def ready():
        # The label names the task in words; the screen shows it with signs.
        words = program.label("Aufgabe")
        task = shown_task(words)
        count = program.label("Anzahl der Aufgaben bisher", visible=False)
        # The first task is set before the program joins the bus; every later one is announced.
        heard = since is None or program.announced(since, "Aufgabe", words)
        if task and count == str(number) and heard:
            return task
        return None

    try:
        task = wait_for(f"task {number} to be shown and announced", ready)
    except Mismatch as error:
        heard = [e for e in program.events[since or 0:] if e[1] in ("Aufgabe", "")][-8:]
        raise Mismatch(f"{error}; shown: {program.label('Aufgabe')!r}, task count "
                       f"{program.label('Anzahl der Aufgaben bisher', visible=False)!r}, "
                       f"heard since the last step: {heard}") from None
    expect(f"task {number}: entry field", program.entry_text(), "")
    expect(f"task {number}: picture", program.get("the picture", role=Atspi.Role.IMAGE)
           .get_name(), "Fragezeichen")
    expect(f"task {number}: message line", program.label("Meldung") or "", "")
    return task


def answer_right(program, number, task):
    result = solve(task)
    program.type(str(result))
    wait_for(f"task {number}: '{result}' in the entry field",
             lambda: program.entry_text() == str(result))
    enter = program.find("the Enter button", role=Atspi.Role.PUSH_BUTTON, name="Enter")
    if enter is None or not has_state(enter, Atspi.StateType.ENABLED):
        raise Mismatch(f"task {number}: the Enter button is not there and enabled")
    program.key("Return")
    shown = wait_for(f"task {number}: the result {result} shown as right",
                     lambda: program.label("Richtiges Ergebnis"))
    expect(f"task {number}: result shown", shown, str(result))
    expect(f"task {number}: picture", program.get("the picture", role=Atspi.Role.IMAGE)
           .get_name(), "Ameise: richtig!")
    weiter = program.get("the ' Weiter' button", role=Atspi.Role.PUSH_BUTTON,
                         description="zur nächsten Aufgabe (Eingabetaste)")
    expect(f"task {number}: ' Weiter' tells the right answer", weiter.get_name(),
           f"Richtig! {spoken(task)} {result}. Weiter")
    if not has_state(weiter, Atspi.StateType.FOCUSED):
        raise Mismatch(f"task {number}: ' Weiter' does not have the focus after a right answer")
    if program.find("the Enter button", role=Atspi.Role.PUSH_BUTTON, name="Enter"):
        raise Mismatch(f"task {number}: the Enter button is still shown after a right answer")
    expect(f"task {number}: task still shown", shown_task(program.label("Aufgabe")), task)


def answer_wrong_three_times(program, number, task, shots_wanted):
    result = solve(task)
    wrong = str(result + 1)
    for attempt, message in enumerate([MSG_WRONG_FIRST, MSG_WRONG_AGAIN, MSG_WRONG_AGAIN], 1):
        since = len(program.events)
        program.type(wrong)
        wait_for(f"task {number}, try {attempt}: '{wrong}' typed",
                 lambda: program.entry_text() == wrong)
        # The learn-now window's 15 seconds count from the third Enter.
        pressed = time.monotonic()
        program.key("Return")
        wait_for(f"task {number}, try {attempt}: the message {message!r} announced",
                 lambda: program.announced(since, "Meldung", message), timeout=STEP_TIMEOUT)
        if attempt < 3:
            expect(f"task {number}, try {attempt}: message line", program.label("Meldung"),
                   message)
            expect(f"task {number}, try {attempt}: entry emptied", program.entry_text(), "")
            expect(f"task {number}, try {attempt}: picture",
                   program.get("the picture", role=Atspi.Role.IMAGE).get_name(), "Fragezeichen")
            if attempt == 1 and shots_wanted:
                program.shot("wrong-answer")
    log(f"task {number}: {task} answered {wrong} three times")

    # The learn-now window: the task with its result, 15 seconds without a way forward.
    dialog = program.get("the learn-now window", role=Atspi.Role.DIALOG, name="Lerne jetzt")
    # The button, hidden until the time is up; its state alone is read while it is waited for,
    # so that the moment it shows is seen at once.
    hidden = find_all(dialog, role=Atspi.Role.PUSH_BUTTON, name="Weiter", visible=False)
    if len(hidden) != 1:
        raise Mismatch(f"learn-now: {len(hidden)} buttons 'Weiter' in the window")
    weiter = hidden[0]
    program.focus("Lerne jetzt")
    expect("learn-now: task with result", program.get(
        "the task with its result", role=Atspi.Role.LABEL,
        description="Aufgabe mit Ergebnis").get_name(), f"{spoken(task)} {result}")
    for text in ("Eingabe 3 x falsch!", "Lerne jetzt:", "Du hast 15 Sekunden Zeit"):
        program.get(f"the learn-now text {text!r}", role=Atspi.Role.LABEL, name=text)
    if program.find("the learn-now 'Weiter' button", role=Atspi.Role.PUSH_BUTTON, name="Weiter"):
        raise Mismatch("learn-now: 'Weiter' is shown before the time is up")
    program.shot("learn-now")
    # A key during the first 15 seconds does nothing: the window stays until "Weiter" shows.
    program.key("space")

    def weiter_shown():
        if showing(weiter):
            return True
        if not showing(dialog) or program.proc.poll() is not None:
            raise Mismatch("learn-now: a key closed the window before the time was up")
        return False

    wait_for("the learn-now 'Weiter' button", weiter_shown,
             timeout=LEARN_NOW_MS / 1000 + 10, interval=0.02)
    waited = time.monotonic() - pressed
    log(f"learn-now: 'Weiter' appeared {waited:.2f} s after the third Enter")
    if not LEARN_NOW_MS / 1000 <= waited <= LEARN_NOW_MS / 1000 + 1.0:
        raise Mismatch(f"learn-now: 'Weiter' appeared {waited:.2f} s after the third Enter, "
                       "not between 15.0 s and 16.0 s")
    if program.find("the line '(Du hast 15 Sekunden Zeit)'", role=Atspi.Role.LABEL,
                    name="Du hast 15 Sekunden Zeit"):
        raise Mismatch("learn-now: the time line is still shown with 'Weiter'")
    program.shot("learn-now-ready")
    program.key("space")
    wait_for("the learn-now window to close",
             lambda: program.find("the learn-now window", role=Atspi.Role.DIALOG,
                                  name="Lerne jetzt") is None)
    program.focus("BKS Numerilo")


def end_of_series(program, solved):
    summary = program.get("the summary", role=Atspi.Role.LABEL,
                          description="Zusammenfassung").get_name()
    lines = [line.strip() for line in summary.replace("\r", "").split("\n")]
    expect("summary", lines, [f"Du hast {TASK_COUNT} Aufgaben bearbeitet",
                              f"und {solved} davon gelöst."])
    log(f"summary read: {' / '.join(lines)}")
    program.get("the question ' Was nun?'", role=Atspi.Role.LABEL, name="Was nun?")

    def radio(name):
        return program.get(f"the choice {name!r}", role=Atspi.Role.RADIO_BUTTON, name=name)

    if not has_state(radio("Neue Aufgaben"), Atspi.StateType.CHECKED):
        raise Mismatch("end of series: 'Neue Aufgaben' is not chosen at first")
    program.focus("Ergebnis")
    ok = program.get("the OK button", role=Atspi.Role.PUSH_BUTTON, name="OK")
    wait_for("the OK button to have the focus", lambda: has_state(ok, Atspi.StateType.FOCUSED))
    program.shot("summary")

    # By keyboard: Tab to the choices, two steps down, Tab back to OK, Enter.
    program.key("Tab")
    wait_for("'Neue Aufgaben' to have the focus",
             lambda: has_state(radio("Neue Aufgaben"), Atspi.StateType.FOCUSED))
    program.key("Down", "Down")
    wait_for("' Programm beenden' to be chosen",
             lambda: has_state(radio("Programm beenden"), Atspi.StateType.CHECKED))
    for other in ("Neue Aufgaben", "Aufgabenblatt ausdrucken"):
        if has_state(radio(other), Atspi.StateType.CHECKED):
            raise Mismatch(f"end of series: {other!r} is still chosen")
    program.key("Tab")
    wait_for("the OK button to have the focus again",
             lambda: has_state(program.get("the OK button", role=Atspi.Role.PUSH_BUTTON,
                                           name="OK"), Atspi.StateType.FOCUSED))
    program.shot("summary-end-chosen")
    program.key("Return")
    try:
        status = program.proc.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Mismatch("the program still runs after ' Programm beenden' and OK") from None
    expect("exit status of the program", status, 0)
    log("the program ended with status 0")


def run(path, shots):
    program = Program(path, shots)
    try:
        steps(program)
    except Mismatch:
        if program.proc.poll() is None:
            log("accessibility tree at the failure:\n" + program.dump())
            program.shot("failure")
        raise
    finally:
        program.stop()


def steps(program):
    """The series itself: 40 tasks, one of them given up, then the end by keyboard."""
    frame = program.get("the main window", name="BKS Numerilo (F)")
    log(f"main window: {frame.get_role_name()} {frame.get_name()!r}")
    expect("task type", program.label("Aufgabenart, zum Wechseln anklicken (Taste F2)"),
           "Kleines Einmaleins")
    # Wait until the entry field has the keyboard focus, then type.
    program.focus("BKS Numerilo")
    wait_for("the entry field to have the keyboard focus",
             lambda: has_state(program.get("the entry field", role=Atspi.Role.TEXT,
                                           name="Ergebnis"), Atspi.StateType.FOCUSED))
    solved = 0
    since = None
    for number in range(1, TASK_COUNT + 1):
        task = read_task(program, number, since)
        if number == 1:
            program.shot("first-task")
        if number == WRONG_TASK:
            since = len(program.events)
            answer_wrong_three_times(program, number, task, shots_wanted=True)
            continue
        answer_right(program, number, task)
        solved += 1
        log(f"task {number}: {task} {solve(task)} right")
        if number in (1, TASK_COUNT):
            program.shot(f"task-{number}-solved")
        since = len(program.events)
        program.key("Return")  # on to the next task, or the summary after the last
    end_of_series(program, solved)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    shots = os.environ.get("SHOTS_DIR") or "."
    os.makedirs(shots, exist_ok=True)
    # Never hang: after four minutes print where we stand and give up.
    faulthandler.dump_traceback_later(240, exit=True)

    def terminated(signum, frame):
        sender = signal.Signals(signum).name
        raise Mismatch(f"the run was stopped from outside ({sender})")

    signal.signal(signal.SIGTERM, terminated)
    try:
        run(sys.argv[1], shots)
    except Mismatch as error:
        log(f"FAILED: {error}")
        return 1
    log(f"passed: {TASK_COUNT} tasks, one given up, program ended; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
