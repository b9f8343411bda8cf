#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start-up (with a plain window) against another local user, a full disk and a
# damaged password file, under Xvfb, one row each: another user squatting every name that once
# held the window-id block cannot stop a start, nor reach the block; with the runtime folder on
# a full file system the program starts and says so, never ends by a signal; a damaged or
# hostile password file shows the password dialog at once, which nothing unlocks, with the
# reason on standard error. Rows that need two users act as nobody (setpriv).
set -uo pipefail
cd "$(dirname "$0")/../.."
source tests/system/lib/session.sh
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
probe=$build/numerilo-single-instance-probe
[ -x "$probe" ] || { echo "missing $probe (build first)"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
chmod 755 "$work"
pids=()
squats=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -f "${squats[@]}"
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Waits (up to 20 s) until the file has a line matching the pattern.
wait_for() { poll 20 grep -qs "$2" "$1"; }
# Waits (up to 20 s) until a window with the exact name is mapped; prints its id.
wait_window() { poll 20 is_shown "^$1\$" && shown "^$1\$"; }

as_nobody_works=0
setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null && as_nobody_works=1

# ---- 1. the window-id block ------------------------------------------------------------------
if [ "$as_nobody_works" = 1 ] && [ "$(id -u)" != "$(id -u nobody)" ]; then
    # The names the block had in shared memory, for this user and this runtime folder, and
    # the same for the program's real title, squatted by nobody as empty files.
    while read -r name; do
        setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c ": > '/dev/shm/$name'" &&
            squats+=("/dev/shm/$name")
    done < <(python3 - "$(id -u)" "$XDG_RUNTIME_DIR" <<'PY'
import sys
uid, folder = sys.argv[1], sys.argv[2]
for title in ("BKS Numerilo (F)", "numerilo-single-instance-probe"):
    h = 14695981039346656037
    for c in (folder + "/" + title).encode():
        h = ((h ^ c) * 1099511628211) % 2**64
    print(f"numerilo-{uid}-{h:x}")
PY
)
    [ "${#squats[@]}" -gt 0 ] || fail "nobody could not squat /dev/shm (set-up)"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        sh -c ": > '$XDG_RUNTIME_DIR/BKS Numerilo (F)'" 2>/dev/null &&
        fail "another user could make the block's file in the runtime folder"
    "$probe" >"$work/first.log" 2>&1 &
    first=$!
    pids+=("$first")
    if wait_for "$work/first.log" '^running '; then
        pass "another user squatting the block's old names: the start runs"
    else
        fail "another user's squat stopped the start: $(cat "$work/first.log")"
    fi
    timeout 20 "$probe" >"$work/second.log" 2>&1
    status=$?
    [ "$status" = 0 ] && wait_for "$work/first.log" '^front ' &&
        pass "a second start still hands over" || fail "second start: status $status"
    [ "$(stat -c '%U %a %s' "$XDG_RUNTIME_DIR/BKS Numerilo (F)")" = "$(id -un) 600 4" ] &&
        pass "the block is a 4-byte file of the user's own, mode 600, beside the lock" ||
        fail "block file: $(ls -l "$XDG_RUNTIME_DIR")"
    kill -TERM "$first"
    wait "$first"
    status=$?
    [ "$status" = 0 ] || fail "first start ended with $status"
    [ -e "$XDG_RUNTIME_DIR/BKS Numerilo (F)" ] && fail "the block stayed after the end"
else
    echo "SKIP: another user's squat (setpriv cannot act as nobody, or this is nobody)"
fi

# The runtime folder on a file system that is full (a tmpfs of our own in a namespace of our own).
if unshare -rm true 2>/dev/null; then
    full=$work/full
    mkdir -m 700 "$full"
    unshare -rm bash -c '
        mount -t tmpfs -o size=64k,mode=700 tmpfs "$1" || exit 97
        dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null
        XDG_RUNTIME_DIR=$1 "$2" &
        pid=$!
        for _ in $(seq 200); do grep -q "^running " "$3" 2>/dev/null && break; sleep 0.1; done
        kill -TERM $pid
        wait $pid
        echo "status $?"
    ' full "$full" "$probe" "$work/full.log" >"$work/full.log" 2>&1
    if grep -q "^running " "$work/full.log" && grep -q "^status 0" "$work/full.log" &&
        grep -q "kein Block für die Fensterkennung" "$work/full.log"; then
        pass "a full runtime folder: the program starts and names the block's failure"
    elif grep -q "^status 97" "$work/full.log"; then
        echo "SKIP: a full runtime folder (cannot mount a tmpfs here)"
    else
        fail "a full runtime folder: $(cat "$work/full.log")"
    fi
else
    echo "SKIP: a full runtime folder (no user and mount namespace: unshare -rm)"
fi

# ---- 3. a damaged password file fails closed -------------------------------------------------
good='$y$j9T$Numerilo.Test.Salz.1$M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA'
make_conf() { # kind -> the file at $conf
    rm -f "$conf"
    case $1 in
    empty) : >"$conf" ;;
    bom) printf '\xef\xbb\xbf[Programm]\nKennwort=%s\n' "$good" >"$conf" ;;
    utf16) printf '[Programm]\nKennwort=%s\n' "$good" | iconv -f UTF-8 -t UTF-16 >"$conf" ;;
    comment) printf '[Programm] ; comment\nKennwort=%s\n' "$good" >"$conf" ;;
    colon) printf '[Programm]\nKennwort:%s\n' "$good" >"$conf" ;;
    later-empty) printf '[Programm]\nKennwort=%s\nKennwort=\n' "$good" >"$conf" ;;
    zero) ln -s /dev/zero "$conf" ;;
    fifo) mkfifo "$conf" ;;
    costly) printf '[Programm]\nKennwort=$y$jHT$Numerilo.Test.Salz.1$M0GyPu2eMBTULNLuMfEDkkURQRAl8ii0naitHDb5KGA\n' >"$conf" ;;
    rounds) printf '[Programm]\nKennwort=$6$rounds=20000000$salz$Ylrw261PzZX4c6h8dK/QJ/dN3dnKuthY553yDTfkFp0L/K9KYke..OEvkHVBogVVJ49eRmhAz97mDhcEhNnEw/\n' >"$conf" ;;
    esac
}
conf=$work/numerilo.conf
shot_taken=0
# kind | what standard error names
while IFS='|' read -r kind pattern; do
    make_conf "$kind"
    "$probe" --admin-config "$conf" >"$work/pw.log" 2>&1 </dev/null &
    pid=$!
    pids+=("$pid")
    if ! dialog=$(wait_window "Bitte Kennwort eingeben"); then
        fail "password file \"$kind\": no password dialog ($(cat "$work/pw.log"))"
        kill -9 "$pid" 2>/dev/null
        continue
    fi
    if [ "$shot_taken" = 0 ]; then
        mkdir -p "$build/hostile-check"
        import -window root "$build/hostile-check/password-dialog.png" 2>/dev/null && shot_taken=1
    fi
    # Whatever is typed: the good file's password too.
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    xdotool type "Geheim 7"
    xdotool key Return
    # The message of the refusal has the focus: confirm it.
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool key Return 2>/dev/null
        sleep 0.1
    done
    wait "$pid"
    status=$?
    if [ "$status" = 1 ] && ! grep -q '^running ' "$work/pw.log" && grep -q -- "$pattern" "$work/pw.log"; then
        pass "password file \"$kind\": refused, reason on standard error"
    else
        fail "password file \"$kind\": status $status; $(cat "$work/pw.log")"
    fi
done <<'ROWS'
empty|die Datei ist leer
bom|Byte-Reihenfolge-Marke
utf16|Byte-Reihenfolge-Marke
comment|Zeile 1 wird nicht verstanden
colon|Zeile 2 wird nicht verstanden
later-empty|mehrmals
zero|keine gewöhnliche Datei
fifo|keine gewöhnliche Datei
costly|zu aufwendig
rounds|zu aufwendig
ROWS

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all rows passed"
