#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole series as a child works it, read through the accessibility tree as a screen reader
# reads it and typed with real key events: tests/system/child_run.py does the work. This script
# gives it a screen (Xvfb, no window manager), a D-Bus session and the accessibility bus.
# Screenshots of the main moments go to $SHOTS_DIR (default: a new temporary folder).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
program=$build/numerilo
[ -x "$program" ] || { echo "child-run: missing $program (build first)"; exit 1; }
for tool in Xvfb dbus-run-session xdotool import; do
    command -v "$tool" >/dev/null || { echo "child-run: $tool is not installed"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "child-run: $launcher is missing (package at-spi2-core)"; exit 1; }
# The system's Python, which has the AT-SPI bindings (a python3 earlier on PATH may not).
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' ||
    { echo "child-run: $python lacks the AT-SPI bindings (gir1.2-atspi-2.0, python3-gi)"; exit 1; }

source tests/system/lib/session.sh

inside() {
    # The accessibility bus of this session; the program joins it by itself.
    "$launcher" --launch-immediately &
    local launcher_pid=$!
    unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    local status=0
    "$python" tests/system/child_run.py "$program" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    return "$status"
}

if [ "${1:-}" = inside ]; then
    inside
else
    export SHOTS_DIR=${SHOTS_DIR:-$(mktemp -d /tmp/numerilo-child-run-XXXXXX)}
    mkdir -p "$SHOTS_DIR"
    echo "child-run: screenshots in $SHOTS_DIR"
    # The program's runtime folder is this run's own: a copy the user runs elsewhere must not
    # take the start over.
    private_runtime
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    # A whole series takes about a minute; nothing may hang the test run.
    with_x_server 1024x768x24 \
        timeout --kill-after=10 300 dbus-run-session -- bash "$0" inside
fi
