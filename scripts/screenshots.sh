#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program: starts build/numerilo (built before;
# this script builds nothing) in an Xvfb screen with a D-Bus session and the accessibility bus,
# reads each task through the accessibility tree, works a series with real key presses and
# clicks (xdotool), and saves each main moment cropped to its window as a small PNG.
#
#   scripts/screenshots.sh [OUT_DIR]        default docs/screenshots
#   SCALE=2 scripts/screenshots.sh /tmp/x   the same at a scale factor of 2 (for looking at it)
#   NUMERILO_BUILD=DIR scripts/screenshots.sh  the program of another build tree than build/
#   LANG=en_US.UTF-8 scripts/screenshots.sh /tmp/en   the program in English
#   SHOTS_TEXTS=FILE scripts/screenshots.sh /tmp/x   also writes every name and description that
#                                                   a screen reader finds at each shot to FILE
#
# Needs xvfb-run, dbus-run-session, at-spi2-core, python3-gi, gir1.2-atspi-2.0, xdotool and
# ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
scale=${SCALE:-1}
program=${NUMERILO_BUILD:-build}/numerilo

if [ "${NUMERILO_SHOTS_INSIDE:-}" != 1 ]; then
    [ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 1; }
    mkdir -p "$out"
    export NUMERILO_SHOTS_INSIDE=1
    # A screen large enough for the windows at the scale factor asked for.
    screen="-screen 0 $((1280 * ${scale%.*}))x$((1024 * ${scale%.*}))x24"
    exec xvfb-run -a -s "$screen" dbus-run-session -- bash "$0" "$out"
fi

# The accessibility bus must run before the program starts, or Qt does not offer its tree.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$scale
# What the program says on standard error goes to SHOTS_PROGRAM_LOG, when asked for.
"$program" 2>"${SHOTS_PROGRAM_LOG:-/dev/null}" &
app=$!
trap 'kill $app $bus 2>/dev/null || true' EXIT

# The helpers that read the program through the accessibility bus, shared with the checks.
PYTHONPATH=$PWD/scripts /usr/bin/python3 - "$out" "$scale" <<'PY'
import os, re, subprocess, sys, time
from numerilo_atspi import Atspi, Mismatch, centre_of, find_app, matches, text_of, wait_for, walk

out, scale = sys.argv[1], float(sys.argv[2])

# The program's words that the script looks for, in the program's language (German, or English
# when the desktop's language is English).
GERMAN = {"times": "mal", "divided": "geteilt durch", "equals": "gleich", "right": "Richtig!",
          "learn": "Lerne jetzt", "next": "Weiter", "small": "Kleines Einmaleins",
          "choose": "Aufgabenart auswählen", "group": "Addieren und Subtrahieren",
          "kind": "Addieren und Subtrahieren bis 1000", "help": "Hilfe", "aid": "Hilfsmittel",
          "back": "Zurück", "no": "Nein", "end": "Ergebnis", "print": "Aufgabenblatt ausdrucken",
          "name": "Bitte Namen eingeben", "preview": "Druckvorschau", "state": "Lernstand",
          "close": "Schließen"}
ENGLISH = {"times": "times", "divided": "divided by", "equals": "equals", "right": "Right!",
           "learn": "Learn it now", "next": "Next", "small": "Small times table",
           "choose": "Choose a task type", "group": "Adding and subtracting",
           "kind": "Adding and subtracting to 1000", "help": "Help", "aid": "Aid",
           "back": "Back", "no": "No", "end": "Result", "print": "Print a worksheet",
           "name": "Please enter your name", "preview": "Print preview", "state": "Progress",
           "close": "Close"}
first = (os.environ.get("LANGUAGE") or os.environ.get("LC_ALL") or
         os.environ.get("LC_MESSAGES") or os.environ.get("LANG") or "").split(":")[0]
W = ENGLISH if first.lower().startswith("en") else GERMAN


# The X tools read window titles in a UTF-8 locale whatever the program's language is (a
# language's locale need not be installed for the program, which reads only its name).
XENV = dict(os.environ, LC_ALL="C.UTF-8")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, env=XENV).stdout


def app():
    return wait_for("numerilo on the accessibility bus", lambda: find_app(name="numerilo"),
                    interval=0.1)


def find(test, what, timeout=10):
    """The first accessible of the program for which test(node) holds, waiting for it."""
    def first():
        for n in walk(app()):
            try:
                if test(n):
                    return n
            except Exception:
                pass
        return None

    return wait_for(what, first, timeout, interval=0.1)


def named(role, name, timeout=10):
    return find(lambda n: matches(n, role=role, name=name), "%s %r" % (role.value_nick, name),
                timeout)


def key(*keys):
    run("xdotool", "key", "--delay", "60", *keys)
    time.sleep(0.3)


def type_text(text):
    run("xdotool", "type", "--delay", "60", text)
    time.sleep(0.2)


def click(node):
    """Clicks the middle of a control, where the accessibility tree says it is."""
    x, y = (int(c * scale) for c in centre_of(node))
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.5)


def window(title):
    """The X window id of the visible window with this exact title."""
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                           capture_output=True, text=True, env=XENV)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    raise Mismatch("no window " + title)


def note_texts(name):
    """Appends what a screen reader finds of the program now, a line per name and description,
    to the file SHOTS_TEXTS names (if it names one)."""
    path = os.environ.get("SHOTS_TEXTS")
    if not path:
        return
    with open(path, "a", encoding="utf-8") as texts:
        for node in walk(app()):
            try:
                for text in (node.get_name(), node.get_description()):
                    if text:
                        texts.write("%s: %s\n" % (name, text.replace("\n", " ")))
            except Exception:
                pass


def shot(title, name):
    """Saves the window with this title, cropped to it; the screen around a shaped window
    becomes transparent."""
    note_texts(name)
    geo = dict(l.split("=") for l in run("xdotool", "getwindowgeometry", "--shell", window(title)).split())
    # The pointer rests on the window's bare edge meanwhile, so that no control is lit up by it
    # and the keys still reach the window (there is no window manager to give the focus).
    mouse = dict(l.split("=") for l in run("xdotool", "getmouselocation", "--shell").split())
    rest = (12, 240) if title == "BKS Numerilo (F)" else (3, int(geo["HEIGHT"]) // 2 / scale)
    run("xdotool", "mousemove", str(int(geo["X"]) + int(rest[0] * scale)),
        str(int(geo["Y"]) + int(rest[1] * scale)))
    time.sleep(0.6)
    crop = "%sx%s+%s+%s" % (geo["WIDTH"], geo["HEIGHT"], geo["X"], geo["Y"])
    path = "%s/%s.png" % (out, name)
    run("import", "-window", "root", "-crop", crop, "+repage", path)
    if title == "BKS Numerilo (F)":
        w, h = int(geo["WIDTH"]) - 1, int(geo["HEIGHT"]) - 1
        cmd = ["convert", path, "-alpha", "set", "-fill", "none"]
        for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
            cmd += ["-draw", "color %d,%d floodfill" % (x, y)]
        run(*cmd, path)
    run("xdotool", "mousemove", mouse["X"], mouse["Y"])
    print("saved", path)


def back_to_main():
    """After a dialog closed: the pointer onto the main window's bare edge, where the keys go."""
    geo = dict(l.split("=") for l in
               run("xdotool", "getwindowgeometry", "--shell", window("BKS Numerilo (F)")).split())
    run("xdotool", "mousemove", str(int(geo["X"]) + int(12 * scale)),
        str(int(geo["Y"]) + int(240 * scale)))
    time.sleep(0.2)


# The task label names the task in words for a screen reader: "7 mal 8 gleich".
TASK = re.compile(r"^(\d+) (plus|minus|%s|%s) (\d+) %s$" % (W["times"], W["divided"], W["equals"]))


def task():
    n = find(lambda n: matches(n, role=Atspi.Role.LABEL) and TASK.match(n.get_name()), "the task")
    name = n.get_name()
    a, sign, b = TASK.match(name).groups()
    a, b = int(a), int(b)
    return name, {"plus": a + b, "minus": a - b, W["times"]: a * b,
                  W["divided"]: a // b if b else 0}[sign]


def entry():
    """The main window's entry field, as a screen reader finds it."""
    return find(lambda n: matches(n, role=Atspi.Role.TEXT), "the entry field")


def answer(value):
    """Types the number, waits until the field shows it, and presses Enter."""
    field = entry()
    type_text(str(value))
    end = time.time() + 5
    while time.time() < end:
        if text_of(field) == str(value):
            break
        time.sleep(0.1)
    key("Return")


def task_changed(previous):
    """Waits until another task shows (the same task twice in a row is rare, but possible:
    then the wait ends after a few seconds)."""
    end = time.time() + 3
    while time.time() < end and task()[0] == previous:
        time.sleep(0.1)


def solved():
    """After a right answer " Weiter" has the focus and tells the task with its result."""
    return find(lambda n: matches(n, role=Atspi.Role.PUSH_BUTTON) and
                (n.get_name() or "").startswith(W["right"]), "' Weiter' after a right answer")


def next_task(previous):
    """Enter after a right answer brings the next task."""
    key("Return")
    task_changed(previous)


def series():
    app()
    window("BKS Numerilo (F)")
    time.sleep(1)
    shot("BKS Numerilo (F)", "aufgabe")

    # A right answer: the ant.
    text, result = task()
    answer(result)
    solved()
    shot("BKS Numerilo (F)", "richtig")
    next_task(text)

    # A wrong answer, then two more: the learn-now window.
    text, result = task()
    answer(result + 1)
    shot("BKS Numerilo (F)", "falsch")
    answer(result + 2)
    answer(result + 3)
    window(W["learn"])
    shot(W["learn"], "lerne-jetzt")
    # "Weiter" shows after the 15 seconds.
    click(named(Atspi.Role.PUSH_BUTTON, W["next"], 20))
    back_to_main()
    task_changed(text)

    # The task type: the dialog, then a type with written-calculation aids.
    click(named(Atspi.Role.LABEL, W["small"]))
    window(W["choose"])
    kind = W["kind"]
    click(find(lambda n: matches(n, name=W["group"]), "the group"))
    find(lambda n: matches(n, name=kind), kind)
    shot(W["choose"], "aufgabenart")
    click(find(lambda n: matches(n, name=kind), kind))
    click(named(Atspi.Role.PUSH_BUTTON, "OK"))
    back_to_main()

    # The aid for the current task.
    find(lambda n: matches(n, role=Atspi.Role.LABEL, name=kind, visible=False), "the new type")
    click(named(Atspi.Role.PUSH_BUTTON, W["help"]))
    window(W["aid"])
    shot(W["aid"], "hilfsmittel")
    click(named(Atspi.Role.PUSH_BUTTON, W["back"]))
    # With no result in the grid the aid asks whether to keep checking: "Nein" closes it.
    click(named(Atspi.Role.PUSH_BUTTON, W["no"]))
    back_to_main()

    # The rest of the series: right but once, given up after three wrong entries.
    for i in range(40):
        text, result = task()
        if i == 6:
            for wrong in (1, 2, 3):
                answer(result + wrong)
            window(W["learn"])
            click(named(Atspi.Role.PUSH_BUTTON, W["next"], 20))
            back_to_main()
            task_changed(text)
        elif i < 39:
            answer(result)
            solved()
            next_task(text)
        else:
            answer(result)
            solved()
            key("Return")

    # The end of the series, then the worksheet.
    window(W["end"])
    shot(W["end"], "serienende")
    click(named(Atspi.Role.RADIO_BUTTON, W["print"]))
    click(named(Atspi.Role.PUSH_BUTTON, "OK"))
    window(W["name"])
    type_text("Lena")
    key("Return")
    window(W["preview"])
    time.sleep(1)
    shot(W["preview"], "vorschau")
    key("Escape")

    # The Lernstand (F5) of the series just worked: the map, the hardest tasks, the types. A
    # click on the bare edge first makes the main window active (there is no window manager to
    # do so), which its keyboard shortcuts need.
    back_to_main()
    run("xdotool", "click", "1")
    key("F5")
    window(W["state"])
    shot(W["state"], "lernstand")
    click(named(Atspi.Role.PUSH_BUTTON, W["close"]))
    back_to_main()


try:
    series()
except Mismatch as error:
    subprocess.run(["import", "-window", "root", out + "/../screenshots-failure.png"])
    sys.exit("%s (the screen is in screenshots-failure.png beside %s)" % (error, out))
PY

# Smaller files: a palette of 256 colours without dithering (the windows have few colours; the
# error is checked and the full colours kept where the palette would show), best compression,
# no time stamps or other metadata.
for f in "$out"/*.png; do
    convert "$f" -strip +dither -colors 256 -define png:compression-level=9 \
        -define png:exclude-chunks=date,time "PNG8:$f.small"
    error=$(compare -metric RMSE "$f" "$f.small" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    if awk -v e="$error" 'BEGIN { exit !(e < 0.01) }'; then
        mv "$f.small" "$f"
    else
        rm -f "$f.small"
        convert "$f" -strip -define png:compression-level=9 -define png:exclude-chunks=date,time "$f"
    fi
done
