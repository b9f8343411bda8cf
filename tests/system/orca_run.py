#!/usr/bin/python3
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A child who cannot see the screen works Numerilo with the real screen reader Orca.

Starts the program, switches the screen reader on as a desktop does while the program runs
(its switch on the accessibility bus, then Orca), types answers with real key events (xdotool)
and reads back what Orca sent to speech: the speech lines of Orca's debug log. Asserts, in
order: the first task is said in words; a wrong answer's message; the third wrong answer's
learn-now text with the result; "Weiter" when it appears, 15 to 16 seconds after the key that
opened the window; the next task; a right answer with its result; the task after it; the
end-of-series summary with the chosen way on (the series ended early with the close key) and
the program's end; the first task of a new start while Orca runs. The result of a task is
never said before it is solved. A start in which Orca hears nothing fails: there is no second
try.
The tasks themselves are read from the accessibility tree, to know the right answers.

Usage: orca_run.py PROGRAM OUTDIR   (inside an X server with a window manager, a D-Bus session,
the accessibility bus and an audio server; tests/system/orca.sh sets all that up). The
transcript of what Orca said goes to OUTDIR/transcript.txt, Orca's whole log to OUTDIR/orca.log.

orca_run.py --orca LOG runs Orca itself, with its debug log in LOG (see run_orca).
"""

import faulthandler
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

LEARN_NOW_S = 15.0
SPEECH_TIMEOUT = 30.0  # seconds for Orca to say what follows a key (it is slow to start)

WORDS = {"•": "mal", ":": "geteilt durch", "+": "plus", "-": "minus"}


def log(text):
    print(f"[orca {time.strftime('%H:%M:%S')}] {text}", flush=True)


from numerilo_atspi import Mismatch, showing  # noqa: E402  (Mismatch: a difference, or a timeout)

def run_orca(log_path):
    """Runs Orca's own start-up as /usr/bin/orca does, with two differences: it does not look
    for other copies of Orca of the same user on this machine (other checks or people may run
    one) and its process is named numerilo-orca, so that no other Orca takes it for one of
    theirs; and its debug log is written line by line, so nothing is lost when it is killed
    (it ignores SIGTERM)."""
    import importlib.machinery
    import importlib.util

    loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
    module_info = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(module_info)
    loader.exec_module(launcher)
    launcher.otherOrcas = lambda: []
    real_set_name = launcher.setProcessName
    launcher.setProcessName = lambda name: real_set_name("numerilo-orca")
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    sys.argv = ["orca"]
    sys.exit(launcher.main())


SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?:\{.*\}|None)?\s*$",
                    re.S)


def speech_lines(path):
    """(time of day in seconds, text) of every speech line of Orca's debug log so far."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            content = f.read()
    except FileNotFoundError:
        return []
    # An entry goes on over lines that begin with blanks (Orca indents a text's line breaks).
    entries = re.split(r"\n(?=\d\d:\d\d:\d\d\.\d+ - )", content)
    found = []
    for entry in entries:
        m = SPEECH.match(entry.rstrip("\n"))
        if not m:
            continue
        h, mi, s = m.group(1).split(":")
        text = re.sub(r"\s*\n\s*", " ", m.group(2))
        found.append((int(h) * 3600 + int(mi) * 60 + float(s), text))
    return found


def time_of_day(epoch):
    """Seconds since midnight, local time, as Orca's debug log gives its lines' times."""
    local = time.localtime(epoch)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + epoch % 1


def spoken_task(shown):
    """'7 • 8 =' as the program names it for a screen reader: '7 mal 8 gleich'."""
    m = re.fullmatch(r"(\d+) ([+\-•:]) (\d+) =", shown)
    if not m:
        raise Mismatch(f"the task does not read as a task: {shown!r}")
    return f"{m.group(1)} {WORDS[m.group(2)]} {m.group(3)} gleich"


def solve(shown):
    m = re.fullmatch(r"(\d+) ([+\-•:]) (\d+) =", shown)
    a, sign, b = int(m.group(1)), m.group(2), int(m.group(3))
    return {"+": a + b, "-": a - b, "•": a * b, ":": a // b if b else 0}[sign]


class Session:
    """Orca, the program, and what Orca has said."""

    def __init__(self, program, outdir):
        from numerilo_atspi import Atspi, wait_for
        self.wait_for = wait_for
        # The accessibility registry first: started on demand, it may otherwise come up while
        # Orca registers what it listens to, and Orca then hears nothing for the whole run.
        wait_for("the accessibility registry",
                 lambda: Atspi.get_desktop(0).get_child_count() >= 0, timeout=30)
        self.outdir = outdir
        self.orca_log = os.path.join(outdir, "orca.log")
        self.heard = 0  # speech lines looked at so far
        self.forbidden = []  # (pattern, why): what must not be said from now on
        # The program runs first; then the screen reader is switched on, as the desktop does it:
        # its switch on the accessibility bus, then Orca itself. (The program is started once
        # more at the end, while Orca runs.)
        self.program = program
        self.program_log = open(os.path.join(outdir, "numerilo.log"), "w")
        self.start_program()
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:ScreenReaderEnabled",
                        "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL, timeout=10)
        self.orca = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--orca",
                                      self.orca_log], stdout=open(os.path.join(
                                          outdir, "orca.out"), "w"), stderr=subprocess.STDOUT)
        self.hear("Orca to start and speak", lambda t: True, timeout=60)

    def start_program(self):
        from numerilo_atspi import Atspi, find_app
        self.proc = subprocess.Popen([self.program], stdout=self.program_log,
                                     stderr=subprocess.STDOUT)
        self.app = self.wait_for("the program on the accessibility bus",
                                 lambda: self._alive() and find_app(pid=self.proc.pid),
                                 timeout=30)
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _alive(self):
        if self.proc.poll() is not None:
            raise Mismatch(f"the program ended early with status {self.proc.returncode}")
        return True

    # --- what Orca said --------------------------------------------------------------------
    def lines(self):
        return speech_lines(self.orca_log)

    def check_forbidden(self, lines):
        for _, text in lines:
            for pattern, why in self.forbidden:
                if re.search(pattern, text):
                    raise Mismatch(f"Orca said {text!r}: {why}")

    def hear(self, what, test, timeout=SPEECH_TIMEOUT, same_line=False):
        """Waits until Orca says a line that passes test, after the lines already heard (with
        same_line, from the last line heard on); returns (time, text) of that line. Lines on
        the way are checked against what is forbidden."""
        if same_line and self.heard:
            self.heard -= 1
        end = time.monotonic() + timeout
        while True:
            lines = self.lines()
            fresh = lines[self.heard:]
            for i, (when, text) in enumerate(fresh):
                self.check_forbidden([(when, text)])
                if test(text):
                    self.heard += i + 1
                    log(f"heard {what}: {text!r}")
                    return when, text
            if self.orca.poll() is not None:
                raise Mismatch(f"Orca ended with status {self.orca.returncode}")
            if time.monotonic() > end:
                said = [t for _, t in fresh][-12:]
                raise Mismatch(f"Orca did not say {what} within {timeout:.0f} s; it said: {said}")
            time.sleep(0.1)

    def hear_text(self, what, part, timeout=SPEECH_TIMEOUT, same_line=False):
        return self.hear(what, lambda t: part.lower() in t.lower(), timeout, same_line)

    def quiet(self, seconds=1.5, bound=15.0):
        """Waits until Orca has said nothing new for the given seconds (within bound), so that
        the next key is not taken for an echo of what it is saying."""
        end = time.monotonic() + bound
        said = len(self.lines())
        since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != said:
                said, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return

    # --- the program -----------------------------------------------------------------------
    def task(self, number):
        """Task number of the series as shown on the screen, from the accessibility tree: the
        entry field's label holds it in words, so the screen's text is rebuilt from those."""
        from numerilo_atspi import Atspi, find_all

        def shown():
            self._alive()
            self.app.clear_cache()
            counts = find_all(self.app, role=Atspi.Role.LABEL,
                              description="Anzahl der Aufgaben bisher", visible=False)
            if len(counts) != 1 or counts[0].get_name() != str(number):
                return None
            labels = find_all(self.app, role=Atspi.Role.LABEL, description="Aufgabe")
            if len(labels) != 1:
                return None
            name = labels[0].get_name() or ""
            m = re.fullmatch(r"(\d+) (mal|geteilt durch|plus|minus) (\d+) gleich", name)
            if not m:
                return None
            sign = {v: k for k, v in WORDS.items()}[m.group(2)]
            return f"{m.group(1)} {sign} {m.group(3)} ="

        return self.wait_for(f"task {number} in the main window", shown, timeout=20)

    def right_result_label(self):
        from numerilo_atspi import Atspi, find_all
        self.app.clear_cache()
        found = find_all(self.app, role=Atspi.Role.LABEL, description="Richtiges Ergebnis",
                         visible=False)
        return found[0].get_name() if found else None

    def heard_from_program(self):
        """Whether Orca's log shows any event of the program at all, for the message of a
        silent start."""
        with open(self.orca_log, encoding="utf-8", errors="replace") as f:
            return "in [application | numerilo]" in f.read()

    def learn_now_button(self):
        """The learn-now window's 'Weiter' button, shown or not yet; None while the window is
        not open. Its state alone is then read while it is waited for: one question to the
        program, so that the moment it shows is seen at once."""
        from numerilo_atspi import Atspi, find_all
        self._alive()
        self.app.clear_cache()
        dialogs = find_all(self.app, role=Atspi.Role.DIALOG, name="Lerne jetzt")
        if len(dialogs) != 1:
            return None
        found = find_all(dialogs[0], role=Atspi.Role.PUSH_BUTTON, name="Weiter", visible=False)
        return found[0] if len(found) == 1 else None

    def type(self, text):
        """Types at a child's pace: Orca looks at the events of each key before the next."""
        subprocess.run(["xdotool", "type", "--delay", "300", text], check=True, timeout=20)
        time.sleep(0.5)

    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", k], check=True, timeout=10)
            time.sleep(0.15)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(timeout=10)
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            try:
                self.orca.wait(timeout=1)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait(timeout=10)
        self.program_log.close()

    def write_transcript(self):
        path = os.path.join(self.outdir, "transcript.txt")
        with open(path, "w", encoding="utf-8") as f:
            for when, text in self.lines():
                h, rest = divmod(when, 3600)
                m, s = divmod(rest, 60)
                f.write(f"{int(h):02d}:{int(m):02d}:{s:06.3f}  {text}\n")
        return path


def never_before_solved(session, shown):
    """From now until the task is solved, neither Orca nor the tree may give its result."""
    result = solve(shown)
    session.forbidden = [(rf"\bgleich {result}\b", f"the result of {shown} before it was solved"),
                         (rf"^{result}$", f"the bare result of {shown} before it was solved")]
    label = session.right_result_label()
    if label:
        raise Mismatch(f"the hidden label 'Richtiges Ergebnis' holds {label!r} during {shown}")


def steps(session):
    # The first task, said in words with the entry field, without any key.
    first = session.task(1)
    log(f"task 1 on the screen: {first}")
    never_before_solved(session, first)
    # A start in which Orca hears nothing is a fault of the program: there is no second try.
    try:
        session.hear("the first task in words", lambda t: spoken_task(first) in t)
    except Mismatch as error:
        heard = ("it received events of the program" if session.heard_from_program() else
                 "it received no event at all from the program")
        raise Mismatch(f"{error} ({heard})") from None
    session.quiet(3)

    # Three wrong answers: two messages, then the learn-now window with the result.
    wrong = str(solve(first) + 1)
    session.type(wrong)
    session.key("Return")
    session.hear_text("the first wrong answer's message", "Eingabe falsch!")
    session.quiet()
    session.type(wrong)
    session.key("Return")
    session.hear_text("the second wrong answer's message", "Eingabe wieder falsch!")
    session.quiet()
    session.forbidden = []  # the learn-now window gives the result on purpose
    session.type(wrong)
    # The 15 seconds count from the key that opens the window: "Weiter" may not come earlier,
    # and comes within a second after.
    pressed = time.monotonic()
    pressed_of_day = time_of_day(time.time())
    session.key("Return")
    weiter = session.wait_for("the learn-now window", session.learn_now_button)
    session.hear_text("the learn-now window", "Eingabe 3 x falsch!")
    session.hear("the task of the learn-now window with its result",
                 lambda t: f"{spoken_task(first)} {solve(first)}" in t, same_line=True)
    session.wait_for("'Weiter' on the screen", lambda: session._alive() and showing(weiter),
                     timeout=LEARN_NOW_S + SPEECH_TIMEOUT, interval=0.02)
    shown = time.monotonic() - pressed
    log(f"'Weiter' shown {shown:.2f} s after the key that opened the learn-now window")
    if not LEARN_NOW_S <= shown <= LEARN_NOW_S + 1.0:
        raise Mismatch(f"'Weiter' was shown {shown:.2f} s after the learn-now window was "
                       f"opened, not between {LEARN_NOW_S:.1f} s and {LEARN_NOW_S + 1.0:.1f} s")
    when, _ = session.hear("'Weiter' once the 15 seconds are over", lambda t: "Weiter" in t)
    said = (when - pressed_of_day) % 86400
    log(f"'Weiter' said {said:.2f} s after the key")
    if said < LEARN_NOW_S:
        raise Mismatch(f"'Weiter' was said {said:.2f} s after the learn-now window was opened, "
                       "before the 15 seconds were over")
    session.quiet()
    session.key("space")

    # The next task, said without a key; answered right.
    second = session.task(2)
    log(f"task 2 on the screen: {second}")
    never_before_solved(session, second)
    session.hear("the next task after the learn-now window", lambda t: spoken_task(second) in t)
    session.quiet()
    session.forbidden = []  # the child types it
    session.type(str(solve(second)))
    session.key("Return")
    session.hear("the right answer with the task and its result",
                 lambda t: "richtig" in t.lower() and f"{spoken_task(second)} {solve(second)}" in t)
    if session.right_result_label() != str(solve(second)):
        raise Mismatch("the label 'Richtiges Ergebnis' does not show the solved result")
    session.quiet()
    session.key("Return")

    # The task after a right answer.
    third = session.task(3)
    log(f"task 3 on the screen: {third}")
    never_before_solved(session, third)
    session.hear("the task after a right answer", lambda t: spoken_task(third) in t)
    session.quiet()

    # The task-type dialog: its purpose and the node it stands on; a new series of the small
    # times table starts with its first task said.
    session.key("F2")
    session.forbidden = []
    session.hear_text("the task-type dialog", "Aufgabenart auswählen")
    session.hear("the node the tree stands on", lambda t: t.startswith("Einmaleins"))
    session.quiet()
    # Up and down again: the tree stands on "Einmaleins", selected and open, whether or not it
    # was selected when the dialog opened; the next Down is its first task type.
    session.key("Down")
    session.quiet(1)
    session.key("Up")
    session.hear("the group again", lambda t: t.startswith("Einmaleins"))
    session.quiet(1)
    session.key("Down")
    session.hear_text("the first task type", "Kleines Einmaleins")
    session.quiet()
    session.key("Return")
    # A new series counts from 1 again; the task-type label names the new type.
    fourth = session.task(1)
    log(f"task 1 of the new series on the screen: {fourth}")
    never_before_solved(session, fourth)
    session.hear("the first task of the new series", lambda t: spoken_task(fourth) in t)
    session.quiet()

    # The series ended early: the summary with the chosen way on, then the end by keyboard.
    session.key("F10")
    session.forbidden = []
    session.hear_text("the summary", "Du hast 1 Aufgabe bearbeitet und 0 davon gelöst")
    session.hear_text("the chosen way on", "Gewählt: Neue Aufgaben", same_line=True)
    session.quiet()
    session.key("Tab")
    session.hear_text("the first choice", "Neue Aufgaben")
    session.key("Down", "Down")
    session.hear_text("the choice to end", "Programm beenden")
    session.quiet()
    session.key("Return")
    try:
        status = session.proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Mismatch("the program still runs after 'Programm beenden' and Enter") from None
    if status != 0:
        raise Mismatch(f"the program ended with status {status}")
    log("the program ended with status 0")

    # Started again while the screen reader runs: its first task is said without a key.
    session.start_program()
    again = session.task(1)
    log(f"task 1 of a start with the screen reader on: {again}")
    never_before_solved(session, again)
    session.hear("the first task of a start with the screen reader on",
                 lambda t: spoken_task(again) in t)
    session.quiet()

    # The Lernstand window (F5) opens on its map, a table whose cells Orca reads with their
    # counts: the first task of the first run, learned after three wrong answers, is hard.
    session.key("F5")
    session.forbidden = []
    when, heard = session.hear_text("the first cell of the Lernstand map", "1 mal 1:")
    m = re.fullmatch(r"(\d+) • (\d+) =", first)
    row, column = int(m.group(1)), int(m.group(2))
    cell = re.compile(rf"{row} mal {column}: \d+ mal geübt, \d+ mal sofort richtig, schwer")
    if (row, column) == (1, 1):
        if not cell.search(heard):
            raise Mismatch(f"the cell of the first task was said as {heard!r}")
    else:
        session.quiet()
        session.key(*(["Down"] * (row - 1) + ["Right"] * (column - 1)))
        session.hear(f"the cell of the first task ({first})", lambda t: cell.search(t))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--orca":
        run_orca(sys.argv[2])
        return 0
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    # Never hang: after five minutes print where we stand and give up.
    faulthandler.dump_traceback_later(300, exit=True)

    def terminated(signum, frame):
        raise Mismatch(f"the run was stopped from outside ({signal.Signals(signum).name})")

    signal.signal(signal.SIGTERM, terminated)
    session = None
    status = 0
    try:
        session = Session(program, outdir)
        steps(session)
    except Mismatch as error:
        log(f"FAILED: {error}")
        status = 1
    finally:
        if session is not None:
            session.stop()
            log(f"transcript of what Orca said: {session.write_transcript()}")
    if status == 0:
        log("passed: Orca said every task, message, learn-now text, result, the summary and "
            "the Lernstand map's cells")
    return status


if __name__ == "__main__":
    sys.exit(main())
