#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's sounds reach an audio server, whole and at once.
#
# Starts a private PulseAudio server whose only sink is a null sink, records that sink's monitor
# with parec while numerilo-soundcheck plays through the program's own sound player, and
# compares the recording with the WAVE files:
#   - each sound begins soon after the call (the latency is printed),
#   - its audible span and its energy match the file (nothing cut off, no gaps, no clipping),
#   - a second sound started while the first still plays cuts the first one short,
#   - the very first sound of a fresh start of numerilo (under Xvfb) begins soon after the Enter
#     key and is heard whole: once after an answer typed at a child's pace, once for Enter as
#     the very first key (the sound module then loads at the sound itself),
#   - numerilo, ended after a sound by the close button or by SIGTERM, exits with status 0, and
#     no connection to the audio server is left for the libraries' clean-up at the process's end,
#   - without the sound module a program plays nothing and does not crash,
#   - the unit test of the sounds passes with this server as its audio device.
# Every wait is bounded; the server and all helpers are ended on exit.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)

# Waits, at most 30 s, until numerilo has reported its first frame in the file $1.
wait_first_frame() {
    for _ in $(seq 600); do
        grep -q 'first task on screen' "$1" && return 0
        sleep 0.05
    done
    return 1
}

# A fresh start of numerilo inside an X server of its own (this script calls itself there with
# "fresh-start <work folder> <keys>"): waits for the first frame, types the keys at a child's
# pace, presses Enter, lets the sound play out and ends the program. Writes the wall-clock time
# just before the Enter key to <work>/enter.txt.
if [ "${1:-}" = fresh-start ]; then
    work=$2 keys=$3
    NUMERILO_BENCH=1 "$build/numerilo" 2>"$work/numerilo.err" &
    pid=$!
    wait_first_frame "$work/numerilo.err" || true
    id=$(xdotool search --onlyvisible --pid "$pid" --name '^BKS Numerilo \(F\)$' | tail -1)
    [ -n "$id" ] || { echo "no main window"; cat "$work/numerilo.err"; kill "$pid"; exit 1; }
    xdotool windowfocus --sync "$id"
    if [ -n "$keys" ]; then
        xdotool type --delay 150 "$keys"
        sleep 0.5
    fi
    date +%s.%N >"$work/enter.txt"
    xdotool key Return
    sleep 1.5
    kill "$pid"
    wait "$pid" || true
    exit 0
fi

# Ends of numerilo after a sound, inside an X server of its own (this script calls itself there
# with "ends <work folder>"). Each start types a wrong answer, whose sound Enter plays, and ends
# the program soon after, while that sound still plays or just after, alternately as a child
# does (the close button by its key F10, which plays a sound too, then " Programm beenden" and
# OK in the end-of-series dialog) and as the session does (SIGTERM). Writes "<way> <exit status>"
# per start to <work>/ends.txt. The last start, ended by the close button, runs under gdb, which
# writes each closing of a connection to the audio server, with its call stack, to
# <work>/ends-gdb.txt.
if [ "${1:-}" = ends ]; then
    work=$2
    : >"$work/ends.txt"
    start() { # the program, or "gdb" and the program under gdb
        if [ "$1" = gdb ]; then
            NUMERILO_BENCH=1 gdb -q -batch -x "$work/ends.gdb" "$build/numerilo" \
                >"$work/ends-gdb.txt" 2>"$work/numerilo.err" &
        else
            NUMERILO_BENCH=1 "$build/numerilo" 2>"$work/numerilo.err" &
        fi
        runner=$!
        wait_first_frame "$work/numerilo.err" || true
        if [ "$1" = gdb ]; then
            pid=$(pgrep -P "$runner" -x numerilo || true)
        else
            pid=$runner
        fi
        id=$(xdotool search --onlyvisible --pid "${pid:-0}" --name '^BKS Numerilo \(F\)$' |
            tail -1 || true)
        [ -n "$id" ] || { echo "no main window"; cat "$work/numerilo.err"; kill "$runner"; exit 1; }
        xdotool windowfocus --sync "$id"
        xdotool type --delay 50 99999
        xdotool key Return
    }
    close_button() {
        xdotool key F10
        local dialog=""
        for _ in $(seq 100); do
            dialog=$(xdotool search --onlyvisible --pid "$pid" --name '^Ergebnis$' | tail -1 || true)
            [ -n "$dialog" ] && break
            sleep 0.05
        done
        [ -n "$dialog" ] || { echo "no end-of-series dialog"; kill "$runner"; exit 1; }
        xdotool windowfocus --sync "$dialog"
        xdotool key Tab Down Down Tab Return
    }
    finish() { # waits at most 10 s for the program's end; writes the way and the exit status
        local status=0
        for _ in $(seq 200); do
            kill -0 "$runner" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$runner" 2>/dev/null; then
            echo "$1 still-running" >>"$work/ends.txt"
            kill -KILL "$runner"
        fi
        wait "$runner" || status=$?
        echo "$1 $status" >>"$work/ends.txt"
    }
    for pause in 0 0.3 0.6; do
        start program
        sleep "$pause"
        close_button
        finish close-button
        start program
        sleep "$pause"
        kill -TERM "$pid"
        finish SIGTERM
    done
    cat >"$work/ends.gdb" <<'GDB'
set pagination off
set breakpoint pending on
break pa_context_disconnect
commands
bt
continue
end
run
GDB
    start gdb
    sleep 0.3
    close_button
    finish close-button-under-gdb
    exit 0
fi

soundcheck=$build/numerilo-soundcheck
for tool in pulseaudio pactl pacat parec sox awk xvfb-run xdotool gdb pgrep; do
    command -v "$tool" >/dev/null || { echo "sound.sh: $tool is missing"; exit 1; }
done
[ -x "$soundcheck" ] || { echo "sound.sh: $soundcheck is not built"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() { # the clients first, the server last
    local i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A server of our own, also when run as root: its runtime folder, home and socket live in $work.
mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export PULSE_SERVER=unix:$work/run/native PULSE_SINK=numerilo_null
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset PULSE_SOURCE
rate=44100

pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disallow-exit \
    --load="module-null-sink sink_name=numerilo_null rate=$rate channels=2 format=s16le" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
    --log-target=stderr 2>"$work/pulse.log" &
pids+=($!)
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "sound.sh: the PulseAudio server did not come up"
    cat "$work/pulse.log"
    exit 1
fi

# A steady stream of silence keeps the sink running, so its monitor delivers in real time.
pacat --playback --raw --format=s16le --rate=$rate --channels=2 --device=numerilo_null \
    --latency-msec=20 </dev/zero 2>"$work/pacat.log" &
pids+=($!)

# The audible part of a sound: "<first> <last> <energy> <peak>" in seconds and full-scale units,
# from every sample whose magnitude exceeds -40 dBFS. Reads any file sox reads, at $rate.
audible() {
    sox "$1" -r $rate -c 1 -t dat - | awk '
        /^;/ { next }
        { v = $2 < 0 ? -$2 : $2
          if (v > peak) peak = v
          if (v > 0.01) { if (first == "") first = $1; last = $1 }
          energy += $2 * $2 }
        END { if (first == "") { print "none"; exit }
              printf "%.4f %.4f %.4f %.4f\n", first, last, energy / '$rate', peak }'
}

# Records the monitor while numerilo-soundcheck runs with the given arguments (or, after
# --command, while the given command runs). Leaves the recording in $work/rec.wav, its start on
# the wall clock in $rec_start and the program's output in $work/calls.txt.
record() {
    local command=(QT_QPA_PLATFORM=offscreen "$soundcheck")
    if [ "${1:-}" = --command ]; then
        shift
        command=()
    fi
    rm -f "$work/rec.raw"
    parec --raw --format=s16le --rate=$rate --channels=1 --device=numerilo_null.monitor \
        --latency-msec=10 >"$work/rec.raw" &
    local rec=$!
    pids+=($rec)
    # Wait until the recording flows (a tenth of a second recorded, at most 10 s).
    for _ in $(seq 200); do
        [ "$(stat -c %s "$work/rec.raw" 2>/dev/null || echo 0)" -ge $((rate / 5)) ] && break
        sleep 0.05
    done
    if ! timeout 60 env "${command[@]}" "$@" >"$work/calls.txt" 2>"$work/soundcheck.err"; then
        echo "sound.sh: ${command[*]} $* failed:"
        cat "$work/calls.txt" "$work/soundcheck.err"
        exit 1
    fi
    sleep 0.5
    # The recording's clock: its length at a known moment gives the time of its first sample.
    local now bytes
    now=$(date +%s.%N)
    bytes=$(stat -c %s "$work/rec.raw")
    rec_start=$(awk -v now="$now" -v bytes="$bytes" -v rate=$rate \
        'BEGIN { printf "%.6f", now - bytes / 2 / rate }')
    kill "$rec"
    wait "$rec" 2>/dev/null || true
    pids=("${pids[@]/$rec/}")
    sox -t raw -r $rate -e signed -b 16 -c 1 "$work/rec.raw" "$work/rec.wav"
}

failures=0
check() { # condition text
    if awk "BEGIN { exit !($1) }"; then
        echo "  ok: $2"
    else
        echo "  FAILED: $2"
        failures=$((failures + 1))
    fi
}

# One sound on its own: it starts soon after the call and is heard whole.
for name in richtig falsch; do
    file=assets/sounds/${name^^}.wav
    read -r ref_first ref_last ref_energy _ < <(audible "$file")
    record "$name"
    call=$(awk '$1 == "call" { print $3 }' "$work/calls.txt")
    got=$(audible "$work/rec.wav")
    echo "$name: file audible $ref_first-$ref_last s, energy $ref_energy;" \
        "recording audible/energy/peak: $got"
    if [ "$got" = none ]; then
        echo "  FAILED: nothing was recorded"
        failures=$((failures + 1))
        continue
    fi
    read -r first last energy peak <<<"$got"
    latency=$(awk "BEGIN { printf \"%.3f\", $rec_start + $first - $ref_first - $call }")
    span=$(awk "BEGIN { printf \"%.3f\", $last - $first }")
    ref_span=$(awk "BEGIN { printf \"%.3f\", $ref_last - $ref_first }")
    returned=$(awk '$1 == "call" { print $6 }' "$work/calls.txt")
    echo "  the player returned after $returned ms;" \
        "latency from the call to the first sample: $latency s (give or take 0.03 s)"
    check "$latency > -0.1 && $latency < 0.75" "starts within 0.75 s of the call"
    check "$span > $ref_span - 0.03 && $span < $ref_span + 0.03" \
        "audible for $span s, the file for $ref_span s (whole, no gaps)"
    check "$energy > $ref_energy * 0.8 && $energy < $ref_energy * 1.25" \
        "energy $energy against $ref_energy in the file"
    check "$peak < 0.99" "not clipped (peak $peak)"
done

# The newest sound wins: "richtig" 200 ms after "falsch" cuts "falsch" short and plays whole.
# Uncut, "falsch" would sound on after "richtig" has ended; so the recording must end with the
# chime (a high rough frequency, the buzz has a low one) and be shorter than "falsch" alone.
read -r f_first f_last _ _ < <(audible assets/sounds/FALSCH.wav)
read -r r_first r_last _ _ < <(audible assets/sounds/RICHTIG.wav)
record --gap 200 falsch richtig
got=$(audible "$work/rec.wav")
echo "falsch, then richtig after 200 ms: recording audible/energy/peak: $got"
sed 's/^/  /' "$work/calls.txt"
if [ "$got" = none ]; then
    echo "  FAILED: nothing was recorded"
    failures=$((failures + 1))
else
    read -r first last _ _ <<<"$got"
    span=$(awk "BEGIN { printf \"%.3f\", $last - $first }")
    f_span=$(awk "BEGIN { printf \"%.3f\", $f_last - $f_first }")
    r_span=$(awk "BEGIN { printf \"%.3f\", $r_last - $r_first }")
    ending=$(sox "$work/rec.wav" -n trim "$(awk "BEGIN { print $last - 0.25 }")" 0.2 stat 2>&1 |
        awk '/Rough +frequency/ { print $3 }')
    check "$span > $r_span + 0.05 && $span < $f_span - 0.05" \
        "audible for $span s: longer than richtig ($r_span s), shorter than falsch ($f_span s)"
    check "$ending > 1000" "ends with the chime (rough frequency $ending Hz)"
fi

# The very first sound of a fresh start: "falsch" for an answer no task has, typed before Enter,
# and for Enter as the first key of all (an empty entry is wrong, too).
read -r ref_first ref_last ref_energy _ < <(audible assets/sounds/FALSCH.wav)
for keys in 999999 ""; do
    record --command xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" fresh-start "$work" "$keys"
    enter=$(cat "$work/enter.txt")
    got=$(audible "$work/rec.wav")
    echo "fresh start, ${keys:+$keys typed, then }Enter: recording audible/energy/peak: $got"
    if [ "$got" = none ]; then
        echo "  FAILED: nothing was recorded"
        cat "$work/calls.txt" "$work/soundcheck.err" "$work/numerilo.err"
        failures=$((failures + 1))
        continue
    fi
    read -r first last energy _ <<<"$got"
    latency=$(awk "BEGIN { printf \"%.3f\", $rec_start + $first - $ref_first - $enter }")
    span=$(awk "BEGIN { printf \"%.3f\", $last - $first }")
    ref_span=$(awk "BEGIN { printf \"%.3f\", $ref_last - $ref_first }")
    echo "  latency from the Enter key to the first sample: $latency s (give or take 0.03 s)"
    check "$latency > -0.1 && $latency < 0.75" "starts within 0.75 s of the Enter key"
    check "$span > $ref_span - 0.03 && $span < $ref_span + 0.03" \
        "audible for $span s, the file for $ref_span s (whole, no gaps)"
    check "$energy > $ref_energy * 0.8 && $energy < $ref_energy * 1.25" \
        "energy $energy against $ref_energy in the file"
done

# The program ends cleanly after its sounds, however it is ended: every exit status is 0. Under
# gdb, no connection to the audio server may be closed by the exit handlers of the process, once
# main has returned: Qt Multimedia closes them there without the lock of their main loop, while
# the loop's thread still runs, which aborts the process now and then (an assertion in
# PulseAudio's main loop); the program ends without that clean-up of the libraries.
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" ends "$work" >"$work/ends.out" 2>&1 ||
    true
echo "program ends after a sound: $(tr '\n' ' ' <"$work/ends.txt")"
if grep -q . "$work/ends.out"; then
    sed 's/^/  /' "$work/ends.out"
fi
ends=$(grep -c . "$work/ends.txt" || true)
check "$ends == 7" "the program was ended 7 times ($ends)"
clean=$(awk '$2 == "0"' "$work/ends.txt" | grep -c . || true)
check "$clean == $ends" "exit status 0 at each end ($clean of $ends)"
gdb_end=$(grep -o 'Inferior 1 (process [0-9]*) [a-z].*' "$work/ends-gdb.txt" | tail -1 || true)
echo "  under gdb: ${gdb_end:-no end seen}"
check "$(grep -c 'exited normally' <<<"$gdb_end" || true) == 1" "under gdb, too, it exits normally"
at_exit=$(awk '/hit Breakpoint/ { n += exiting; exiting = 0; hit = 1 }
               /__run_exit_handlers/ && hit { exiting = 1 }
               END { print n + exiting }' "$work/ends-gdb.txt")
check "$at_exit == 0" "no connection to the audio server is closed by the exit handlers ($at_exit)"

# Without the sound module (the player alone in a folder of its own) nothing plays and nothing
# crashes: the player reports that the sound did not start and ends normally.
mkdir "$work/alone"
cp "$soundcheck" "$work/alone/"
status=0
QT_QPA_PLATFORM=offscreen timeout 60 "$work/alone/numerilo-soundcheck" richtig \
    >"$work/alone.txt" 2>"$work/alone.err" || status=$?
echo "without the sound module: exit status $status; $(grep -h 'not playing\|no sound' \
    "$work/alone.txt" "$work/alone.err" | tr '\n' ' ')"
if [ -e "/usr/local/lib/numerilo/numerilo-sound.so" ] || [ -e /usr/lib/numerilo/numerilo-sound.so ]; then
    echo "  skipped: a sound module is installed on this machine"
else
    check "$status == 1" "plays nothing and ends normally"
fi

# The unit test of the sounds, this time with an audio device: the real player under a burst of
# calls, and a sound counting as playing for its whole length.
echo "tst_SoundPlayer against the server:"
if QT_QPA_PLATFORM=offscreen timeout 120 "$build/tests/sound/tst_SoundPlayer" >"$work/tst.txt" 2>&1 &&
    ! grep -q '^SKIP' "$work/tst.txt"; then
    echo "  ok: $(grep '^Totals' "$work/tst.txt")"
else
    echo "  FAILED:"
    cat "$work/tst.txt"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "sound.sh: $failures check(s) failed"
    exit 1
fi
echo "sound.sh: the sounds reach the audio server whole"
