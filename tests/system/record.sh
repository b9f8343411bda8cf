#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning record of the real program under Xvfb.
#  1. tests/system/record_run.py: a run killed with SIGKILL keeps every ended task (read back
#     with numerilo-lernstand --csv), the next start records on and offers the hard task.
#  2. Faults at the store's place: a read-only data folder (under root the program runs as the
#     user nobody there, as root may write anyway), random bytes, a folder in the way and a
#     full disk (a file-size limit). In each the series goes on (three wrong entries bring the learn-now window), the program
#     names the fault once on standard error, and the old file stays as it was.
# Every program gets XDG folders of its own (runtime folder mode 0700).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build}
program=$build/numerilo
tool=$build/numerilo-lernstand
for file in "$program" "$tool"; do
    [ -x "$file" ] || { echo "record: missing $file (build first)"; exit 1; }
done
for command in xvfb-run dbus-run-session xdotool import sha256sum setpriv; do
    command -v "$command" >/dev/null || { echo "record: $command is not installed"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "record: $launcher is missing (package at-spi2-core)"; exit 1; }
python=/usr/bin/python3

fail() { echo "record: FAILED: $*"; exit 1; }

# A fresh set of XDG folders for one user (owner: $1).
fresh_home() {
    local home
    home=$(mktemp -d /tmp/numerilo-record-XXXXXX)
    mkdir -p "$home/data" "$home/config" "$home/runtime"
    chmod 0700 "$home/runtime"
    [ "$1" = "$(id -un)" ] || chown -R "$1" "$home"
    echo "$home"
}

# Polls (at most 10 s) for a visible window of the process whose name begins with $2.
window_of() {
    local pid=$1 name=$2 tries=0 found
    while :; do
        found=$(xdotool search --onlyvisible --pid "$pid" --name "^$name" 2>/dev/null | tail -1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || return 1
        sleep 0.05
    done
}

# Starts the program in home $1 as user $2 (with the file-size limit $3 in KiB, or "unlimited"),
# gives it three wrong entries and checks that the learn-now window came: the series went on.
# Standard error goes to $1/stderr.
series_goes_on() {
    local home=$1 user=$2 limit=$3 pid window
    local -a as_user=()
    [ "$user" = "$(id -un)" ] || as_user=(setpriv --reuid="$user" --regid=nogroup --clear-groups)
    env -u XAUTHORITY HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
        "${as_user[@]}" bash -c 'ulimit -f "$1"; exec "$2"' _ "$limit" "$program" \
        >"$home/stdout" 2>"$home/stderr" &
    pid=$!
    window=$(window_of "$pid" "BKS Numerilo") || fail "$home: no main window ($(cat "$home/stderr"))"
    xdotool windowfocus --sync "$window"
    for _ in 1 2 3; do
        xdotool type --delay 40 999
        xdotool key Return
    done
    window_of "$pid" "Lerne jetzt" >/dev/null ||
        fail "$home: no learn-now window after three wrong entries ($(cat "$home/stderr"))"
    kill -TERM "$pid"
    wait "$pid" || true
}

# Exactly one note of the record on standard error.
one_note() {
    local notes
    notes=$(grep -c "learning record" "$1/stderr" || true)
    [ "$notes" -eq 1 ] || fail "$1: $notes notes of the record on stderr, not one: $(cat "$1/stderr")"
    echo "record:   note: $(grep "learning record" "$1/stderr")"
}

faults() {
    local home store sum

    # Root may write anyway: as root the case runs as nobody.
    local reader=nobody
    [ "$(id -u)" -eq 0 ] || reader=$(id -un)
    echo "record: read-only data folder (as $reader)"
    home=$(fresh_home "$reader")
    store=$home/data/numerilo/lernstand.sqlite
    "$python" - "$store" <<'PY'
import os, sqlite3, sys
os.makedirs(os.path.dirname(sys.argv[1]), mode=0o700)
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA journal_mode = WAL")
db.execute("CREATE TABLE series (id INTEGER PRIMARY KEY)")
db.execute("CREATE TABLE tasks (id INTEGER PRIMARY KEY)")
db.execute("PRAGMA user_version = 2")
db.commit()
db.close()
PY
    [ "$reader" = "$(id -un)" ] || chown -R "$reader" "$home/data"
    chmod 0600 "$store"
    chmod 0500 "$home/data/numerilo"
    sum=$(sha256sum <"$store")
    series_goes_on "$home" "$reader" unlimited
    one_note "$home"
    [ "$(sha256sum <"$store")" = "$sum" ] || fail "read-only: the file changed"

    echo "record: random bytes in the file's place"
    home=$(fresh_home "$(id -un)")
    store=$home/data/numerilo/lernstand.sqlite
    mkdir -m 0700 "$home/data/numerilo"
    head -c 65536 /dev/urandom >"$store"
    sum=$(sha256sum <"$store")
    series_goes_on "$home" "$(id -un)" unlimited
    local aside=("$store".defekt-*)
    [ ${#aside[@]} -eq 1 ] && [ -f "${aside[0]}" ] || fail "random bytes: not put aside (${aside[*]})"
    [[ ${aside[0]} =~ \.defekt-[0-9]{8}-[0-9]{6}$ ]] || fail "random bytes: put aside as ${aside[0]}"
    [ "$(sha256sum <"${aside[0]}")" = "$sum" ] || fail "random bytes: the file put aside changed"
    grep -q "put aside as ${aside[0]}" "$home/stderr" || fail "random bytes: not told ($(cat "$home/stderr"))"
    # The new store took the task that ended with learn-now.
    XDG_DATA_HOME=$home/data "$tool" --csv | tail -n +2 | grep -q ',3,.*,0,1,,' ||
        fail "random bytes: the new store lacks the learn-now task: $(XDG_DATA_HOME=$home/data "$tool" --csv)"

    echo "record: a folder in the file's place"
    home=$(fresh_home "$(id -un)")
    store=$home/data/numerilo/lernstand.sqlite
    mkdir -p "$store"
    echo "kept" >"$store/inside"
    series_goes_on "$home" "$(id -un)" unlimited
    one_note "$home"
    [ -d "$store" ] && [ "$(cat "$store/inside")" = kept ] || fail "folder: changed"

    echo "record: a full disk (file-size limit of 4 KiB)"
    home=$(fresh_home "$(id -un)")
    store=$home/data/numerilo/lernstand.sqlite
    series_goes_on "$home" "$(id -un)" unlimited # makes the store with one task
    sum=$(sha256sum <"$store")
    series_goes_on "$home" "$(id -un)" 4
    one_note "$home"
    [ "$(sha256sum <"$store")" = "$sum" ] || fail "full disk: the file changed"
    [ "$(XDG_DATA_HOME=$home/data "$tool" --csv | wc -l)" -eq 2 ] || fail "full disk: rows lost"
}

inside() {
    local tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { echo "record: the X server $DISPLAY does not answer"; return 1; }
        sleep 0.1
    done
    "$launcher" --launch-immediately &
    local launcher_pid=$! status=0 home
    home=$(fresh_home "$(id -un)")
    (
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME=$home XDG_DATA_HOME=$home/data
        export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
        unset AT_SPI_BUS_ADDRESS
        "$python" tests/system/record_run.py "$program" "$tool"
    ) || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    [ "$status" -eq 0 ] || return "$status"
    faults
    echo "record: all checks passed"
}

if [ "${1:-}" = inside ]; then
    inside
else
    export SHOTS_DIR=${SHOTS_DIR:-$(mktemp -d /tmp/numerilo-record-shots-XXXXXX)}
    mkdir -p "$SHOTS_DIR"
    echo "record: screenshots in $SHOTS_DIR"
    timeout --kill-after=10 400 \
        xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1024x768x24 -ac" \
        dbus-run-session -- bash "$0" inside
fi
