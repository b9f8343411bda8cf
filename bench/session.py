# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A short session of a child with a running numerilo, for the memory benchmark (bench/startup.sh).

    session.py PID

Reads the first task through the accessibility bus, types its result and Enter (the sound of a
right answer), waits until the sound server has played that sound, goes on with Enter, types a
wrong result and Enter (the sound of a wrong answer) and waits until that sound has played too.
Then it returns; the caller ends the program and reads its peak memory. Keys are real key events
(xdotool); the sounds are watched at the sound server (pactl). Every wait is bounded; a failed
step ends with exit status 1 and says which.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from numerilo_atspi import Atspi, Mismatch, find_all, find_app, text_of, wait_for  # noqa: E402

WORDS = {"mal": lambda a, b: a * b, "geteilt durch": lambda a, b: a // b,
         "plus": lambda a, b: a + b, "minus": lambda a, b: a - b}


def label(app, description):
    app.clear_cache()
    found = find_all(app, role=Atspi.Role.LABEL, description=description)
    return found[0].get_name() if found else None


def result_of(words):
    """The result of a task in words: '7 mal 8 gleich' is 56."""
    m = re.fullmatch(r"(\d+) (mal|geteilt durch|plus|minus) (\d+) gleich", words or "")
    return WORDS[m.group(2)](int(m.group(1)), int(m.group(3))) if m else None


def keys(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20, capture_output=True)


def sound_streams(name):
    listing = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True,
                             timeout=10).stdout
    return listing.count(f'media.name = "{name}"')


def sound_played(name):
    """Waits until the server plays the sound name, then until it is over."""
    wait_for(f"the sound {name} to start", lambda: sound_streams(name) > 0)
    wait_for(f"the sound {name} to end", lambda: sound_streams(name) == 0)


def main(pid):
    app = wait_for("numerilo on the accessibility bus", lambda: find_app(pid=pid), timeout=20)
    app.set_cache_mask(Atspi.Cache.NONE)
    window = wait_for("the main window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^BKS Numerilo"],
        capture_output=True, text=True, timeout=10).stdout.split())[-1]
    keys("windowfocus", "--sync", window)

    words = wait_for("the first task", lambda: label(app, "Aufgabe"))
    result = result_of(words)
    if result is None:
        raise Mismatch(f"the task does not read as a task: {words!r}")
    keys("type", "--delay", "40", str(result))
    keys("key", "Return")
    wait_for("the right answer shown", lambda: label(app, "Richtiges Ergebnis"))
    sound_played("RICHTIG")

    keys("key", "Return")  # Weiter
    def entry_empty():
        app.clear_cache()
        entry = find_all(app, role=Atspi.Role.TEXT, name="Ergebnis")
        return bool(entry) and text_of(entry[0]) == "" and label(app, "Aufgabe") != words
    wait_for("the second task", entry_empty)
    keys("type", "--delay", "40", "99999")
    keys("key", "Return")
    sound_played("FALSCH")


if __name__ == "__main__":
    try:
        main(int(sys.argv[1]))
    except Mismatch as error:
        print(f"session.py: {error}", file=sys.stderr)
        sys.exit(1)
