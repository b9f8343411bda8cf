#!/usr/bin/env bash
# Takes the README's screenshots from the real program: starts build/numerilo (built before;
# this script builds nothing) in an Xvfb screen with a D-Bus session and the accessibility bus,
# reads each task through the accessibility tree, works a series with real key presses and
# clicks (xdotool), and saves each main moment cropped to its window as a small PNG.
#
#   tools/screenshots.sh [OUT_DIR]        default docs/screenshots
#   SCALE=2 tools/screenshots.sh /tmp/x   the same at a scale factor of 2 (for looking at it)
#
# Needs xvfb-run, dbus-run-session, at-spi2-core, python3-pyatspi, xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
scale=${SCALE:-1}

if [ "${NUMERILO_SHOTS_INSIDE:-}" != 1 ]; then
    [ -x build/numerilo ] || { echo "build/numerilo is missing: build first" >&2; exit 1; }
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
build/numerilo 2>/dev/null &
app=$!
trap 'kill $app $bus 2>/dev/null || true' EXIT

/usr/bin/python3 - "$out" "$scale" <<'PY'
import re, subprocess, sys, time
import pyatspi

out, scale = sys.argv[1], float(sys.argv[2])


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def app():
    for _ in range(100):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "numerilo":
                return a
        time.sleep(0.1)
    sys.exit("numerilo did not appear on the accessibility bus")


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def find(test, what, timeout=10):
    """The first accessible of the program for which test(node) holds, waiting for it."""
    end = time.time() + timeout
    while time.time() < end:
        for n in nodes(app()):
            try:
                if test(n):
                    return n
            except Exception:
                pass
        time.sleep(0.1)
    subprocess.run(["import", "-window", "root", out + "/../screenshots-failure.png"])
    sys.exit("not found: " + what + " (the screen is in screenshots-failure.png beside " + out + ")")


def named(role, name, timeout=10):
    return find(lambda n: n.getRoleName() == role and n.name == name and
                n.getState().contains(pyatspi.STATE_SHOWING), role + " " + name, timeout)


def key(*keys):
    run("xdotool", "key", "--delay", "60", *keys)
    time.sleep(0.3)


def type_text(text):
    run("xdotool", "type", "--delay", "60", text)
    time.sleep(0.2)


def click(node):
    """Clicks the middle of a control, where the accessibility tree says it is."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = int((e.x + e.width / 2) * scale), int((e.y + e.height / 2) * scale)
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.5)


def window(title):
    """The X window id of the visible window with this exact title."""
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                           capture_output=True, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    subprocess.run(["import", "-window", "root", out + "/../screenshots-failure.png"])
    sys.exit("no window " + title + " (the screen is in screenshots-failure.png beside " + out + ")")


def shot(title, name):
    """Saves the window with this title, cropped to it; the screen around a shaped window
    becomes transparent."""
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


TASK = re.compile(r"^(\d+) ([+\-•:]) (\d+) =$")


def task():
    n = find(lambda n: n.getRoleName() == "label" and TASK.match(n.name) and
             n.getState().contains(pyatspi.STATE_SHOWING), "the task")
    a, sign, b = TASK.match(n.name).groups()
    a, b = int(a), int(b)
    return n.name, {"+": a + b, "-": a - b, "•": a * b, ":": a // b if b else 0}[sign]


def entry():
    """The main window's entry field, as a screen reader finds it."""
    return find(lambda n: n.getRoleName() == "text" and
                n.getState().contains(pyatspi.STATE_SHOWING), "the entry field")


def answer(value):
    """Types the number, waits until the field shows it, and presses Enter."""
    field = entry()
    type_text(str(value))
    end = time.time() + 5
    while time.time() < end:
        t = field.queryText()
        if t.getText(0, -1) == str(value):
            break
        time.sleep(0.1)
    key("Return")


def task_changed(previous):
    """Waits until another task shows (the same task twice in a row is rare, but possible:
    then the wait ends after a few seconds)."""
    end = time.time() + 3
    while time.time() < end and task()[0] == previous:
        time.sleep(0.1)


def next_task(previous):
    """Enter after a right answer brings the next task."""
    key("Return")
    task_changed(previous)


app()
window("BKS Numerilo (F)")
time.sleep(1)
shot("BKS Numerilo (F)", "aufgabe")

# A right answer: the ant.
text, result = task()
answer(result)
named("push button", "Weiter")
shot("BKS Numerilo (F)", "richtig")
next_task(text)

# A wrong answer, then two more: the learn-now window.
text, result = task()
answer(result + 1)
shot("BKS Numerilo (F)", "falsch")
answer(result + 2)
answer(result + 3)
window("Lerne jetzt")
shot("Lerne jetzt", "lerne-jetzt")
# "Weiter" shows after the 15 seconds.
click(named("push button", "Weiter", 20))
back_to_main()
task_changed(text)

# The task type: the dialog, then a type with written-calculation aids.
click(named("label", "Kleines Einmaleins"))
window("Aufgabenart auswählen")
kind = "Addieren und Subtrahieren bis 1000"
click(find(lambda n: n.name == "Addieren und Subtrahieren" and
           n.getState().contains(pyatspi.STATE_SHOWING), "the group"))
find(lambda n: n.name == kind and n.getState().contains(pyatspi.STATE_SHOWING), kind)
shot("Aufgabenart auswählen", "aufgabenart")
click(find(lambda n: n.name == kind and n.getState().contains(pyatspi.STATE_SHOWING), kind))
click(named("push button", "OK"))
back_to_main()

# The aid for the current task.
find(lambda n: n.getRoleName() == "label" and n.name == kind, "the new type")
click(named("push button", "Hilfe"))
window("Hilfsmittel")
shot("Hilfsmittel", "hilfsmittel")
click(named("push button", "Zurück"))
# With no result in the grid the aid asks whether to keep checking: "Nein" closes it.
click(named("push button", "Nein"))
back_to_main()

# The rest of the series: right but once, given up after three wrong entries.
for i in range(40):
    text, result = task()
    if i == 6:
        for wrong in (1, 2, 3):
            answer(result + wrong)
        window("Lerne jetzt")
        click(named("push button", "Weiter", 20))
        back_to_main()
        task_changed(text)
    elif i < 39:
        answer(result)
        named("push button", "Weiter")
        next_task(text)
    else:
        answer(result)
        named("push button", "Weiter")
        key("Return")

# The end of the series, then the worksheet.
window("Ergebnis")
shot("Ergebnis", "serienende")
click(named("radio button", "Aufgabenblatt ausdrucken"))
click(named("push button", "OK"))
window("Bitte Namen eingeben")
type_text("Lena")
key("Return")
window("Druckvorschau")
time.sleep(1)
shot("Druckvorschau", "vorschau")
key("Escape")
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
