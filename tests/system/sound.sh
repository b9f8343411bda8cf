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
#     key and is heard whole: once after an answer typed at a child's pace, twice for Enter as
#     the very first key: at once (the sound module then loads and connects at that key) and
#     once the program has connected in the background; the time from the key to the sound's
#     stream at the server, as the server reports it, is printed too,
#   - numerilo, ended after a sound by the close button or by SIGTERM, exits with status 0, and
#     no connection to the sound server is closed by the process's exit handlers,
#   - a server that restarts between two sounds plays the second one,
#   - without the sound module, without a server, with a server that never answers, one that
#     sends garbage and one that refuses the program, it plays nothing, its calls return at once
#     and it ends normally,
#   - the unit test of the sounds passes with this server as its sound server.
# Every wait polls for a state, with a bound; the server and all helpers are ended on exit.
# ENDS=<n> ends the program n times after a sound (default 6, plus one under gdb).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)

# Waits, at most 30 s, until numerilo has reported its first frame in the file $1.
wait_first_frame() {
    for _ in $(seq 600); do
        grep -qs 'first task on screen' "$1" && return 0
        sleep 0.05
    done
    return 1
}

# Prints, at most 10 s after numerilo's first frame, the id of the visible window of process $1
# whose title matches $2: the window may be mapped a moment after the first frame is reported.
wait_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -1 || true)
        [ -n "$id" ] && break
        sleep 0.05
    done
    echo "$id"
}

# Whether the process $1 is a client of the sound server.
has_client() {
    local clients
    clients=$(pactl list clients 2>/dev/null || true)
    grep -q "application.process.id = \"$1\"" <<<"$clients"
}

# How many of the server's streams play the sound $1 (RICHTIG, FALSCH) now.
sound_streams() {
    pactl list sink-inputs 2>/dev/null | grep -c "media.name = \"$1\"" || true
}

# Waits, at most 5 s, until the server plays the sound $1, then, at most 5 s, until it is over.
wait_sound_played() {
    local _
    for _ in $(seq 100); do
        [ "$(sound_streams "$1")" -gt 0 ] && break
        sleep 0.05
    done
    for _ in $(seq 100); do
        [ "$(sound_streams "$1")" -eq 0 ] && return 0
        sleep 0.05
    done
    return 1
}

# A fresh start of numerilo inside an X server of its own (this script calls itself there with
# "fresh-start <work folder> <keys> [settled]"): waits for the first frame (with "settled" also
# until the program has connected to the sound server), types the keys at a child's
# pace, presses Enter, lets the sound play out and ends the program. Writes the wall-clock time
# of the Enter key to <work>/enter.txt (and the time before the key's xdotool started to
# <work>/enter-before.txt).
if [ "${1:-}" = fresh-start ]; then
    work=$2 keys=$3 settled=${4:-}
    NUMERILO_BENCH=1 "$build/numerilo" 2>"$work/numerilo.err" &
    pid=$!
    wait_first_frame "$work/numerilo.err" || true
    id=$(wait_window "$pid" '^BKS Numerilo \(F\)$')
    [ -n "$id" ] || { echo "no main window"; cat "$work/numerilo.err"; kill "$pid"; exit 1; }
    xdotool windowfocus --sync "$id"
    # The server's own word of the sound's arrival: its new stream, each event stamped as it comes.
    : >"$work/events.txt"
    /usr/bin/python3 -u -c 'import signal, subprocess, sys, time
events = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, text=True)
signal.signal(signal.SIGTERM, lambda *_: (events.terminate(), sys.exit(0)))
print("listener", events.pid)
for line in events.stdout:
    print("%.6f %s" % (time.time(), line.rstrip()))' >"$work/events.txt" &
    events=$!
    for _ in $(seq 200); do # until the listener is the server's client (at most 10 s)
        listener=$(awk '/^listener/ { print $2 }' "$work/events.txt")
        [ -n "$listener" ] && has_client "$listener" && break
        sleep 0.05
    done
    if [ -n "$keys" ]; then
        # A child types, looks at the answer for half a second, then presses Enter.
        xdotool type --delay 150 "$keys" sleep 0.5
    fi
    # The key's moment: xdotool sends it just before it ends, so the time after it has ended is
    # the key's, give or take that end; the time before it started counts xdotool's own start
    # too (tens of milliseconds on a loaded machine), kept for comparison.
    if [ -n "$settled" ]; then # until the program is the server's client (at most 10 s)
        for _ in $(seq 200); do
            has_client "$pid" && break
            sleep 0.05
        done
    fi
    # Whether the program had connected to the server before the key (it does so a second
    # after its first frame, or at the first key).
    has_client "$pid" && echo yes >"$work/connected-before.txt" || echo no >"$work/connected-before.txt"
    date +%s.%N >"$work/enter-before.txt"
    xdotool key --delay 0 Return
    date +%s.%N >"$work/enter.txt"
    wait_sound_played FALSCH || echo "the sound did not play out"
    kill "$events" 2>/dev/null || true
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
        id=$(wait_window "${pid:-0}" '^BKS Numerilo \(F\)$')
        if [ -z "$id" ]; then
            local state="still running"
            kill -0 "$runner" 2>/dev/null || { wait "$runner" && state="ended with 0" || state="ended with $?"; }
            echo "no main window (the program: $state)"
            cat "$work/numerilo.err"
            kill "$runner" 2>/dev/null
            exit 1
        fi
        xdotool windowfocus --sync "$id"
        xdotool type --delay 50 99999
        xdotool key Return
    }
    close_button() {
        xdotool key F10
        local dialog
        dialog=$(wait_window "$pid" '^Ergebnis$')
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
    # The moments after the sound's start at which the program is ended, in turn.
    pauses=(0 0.3 0.6)
    for ((i = 0; i < ${ENDS:-6}; i++)); do
        start program
        sleep "${pauses[i / 2 % 3]}"
        if ((i % 2 == 0)); then
            close_button
            finish close-button
        else
            kill -TERM "$pid"
            finish SIGTERM
        fi
    done
    cat >"$work/ends.gdb" <<'GDB'
set pagination off
set breakpoint pending on
break numerilo_sound_disconnect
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

# Takes the process $1, ended, off the list of those to end on exit.
forget_pid() {
    local i
    for i in "${!pids[@]}"; do
        [ "${pids[i]}" = "$1" ] && pids[i]=""
    done
    return 0
}

# Waits, at most 10 s, until the file $1 exists.
wait_file() {
    for _ in $(seq 200); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits, at most 10 s, until the file $1 holds at least $2 bytes.
wait_bytes() {
    for _ in $(seq 200); do
        [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# The server with its null sink, and a steady stream of silence into the sink, which keeps it
# running, so that its monitor delivers in real time. Waits until the server answers (10 s).
start_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disallow-exit \
        --load="module-null-sink sink_name=numerilo_null rate=$rate channels=2 format=s16le" \
        --load="module-native-protocol-unix socket=$work/run/native" \
        --log-target=stderr 2>>"$work/pulse.log" &
    server=$!
    pids+=($server)
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "sound.sh: the PulseAudio server did not come up"
        cat "$work/pulse.log"
        exit 1
    fi
    pacat --playback --raw --format=s16le --rate=$rate --channels=2 --device=numerilo_null \
        --latency-msec=20 </dev/zero 2>>"$work/pacat.log" &
    silence=$!
    pids+=($silence)
}

# Ends the server (and the stream of silence) and waits until it has gone.
stop_server() {
    kill "$silence" "$server" 2>/dev/null || true
    wait "$silence" "$server" 2>/dev/null || true
    forget_pid "$silence"
    forget_pid "$server"
}

start_server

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
    # The sound is over at the server; its last samples reach the recording within its latency:
    # wait until another half second has been recorded (at most 10 s).
    local until=$(($(stat -c %s "$work/rec.raw") + rate))
    for _ in $(seq 200); do
        [ "$(stat -c %s "$work/rec.raw")" -ge "$until" ] && break
        sleep 0.05
    done
    # The recording's clock: its length at a known moment gives the time of its first sample.
    local now bytes
    now=$(date +%s.%N)
    bytes=$(stat -c %s "$work/rec.raw")
    rec_start=$(awk -v now="$now" -v bytes="$bytes" -v rate=$rate \
        'BEGIN { printf "%.6f", now - bytes / 2 / rate }')
    kill "$rec"
    wait "$rec" 2>/dev/null || true
    forget_pid "$rec"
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
# Enter as the first key comes once at once and once after the program has connected to the
# server in the background (a second after its first frame).
for start in 999999 "" settled; do
    keys=${start/settled/}
    record --command xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" fresh-start "$work" "$keys" \
        "${start/999999/}"
    enter=$(cat "$work/enter.txt") enter_before=$(cat "$work/enter-before.txt")
    got=$(audible "$work/rec.wav")
    when=""
    [ "$start" = settled ] && when=" once connected"
    echo "fresh start, ${keys:+$keys typed, then }Enter$when:" \
        "recording audible/energy/peak: $got"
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
    echo "  latency from the Enter key to the first sample: $latency s (give or take 0.03 s;" \
        "$(awk "BEGIN { printf \"%.3f\", $latency + $enter - $enter_before }") s from before xdotool started)"
    arrived=$(awk "/'new' on sink-input/ { print \$1; exit }" "$work/events.txt")
    echo "  the sound's stream made at the server $(awk -v a="${arrived:-0}" -v e="$enter" \
        'BEGIN { if (a > 0) printf "%.3f s after the Enter key", a - e; else print "unseen" }')" \
        "(connected before the key: $(cat "$work/connected-before.txt"))"
    check "$latency > -0.1 && $latency < 0.75" "starts within 0.75 s of the Enter key"
    check "$span > $ref_span - 0.03 && $span < $ref_span + 0.03" \
        "audible for $span s, the file for $ref_span s (whole, no gaps)"
    check "$energy > $ref_energy * 0.8 && $energy < $ref_energy * 1.25" \
        "energy $energy against $ref_energy in the file"
done

# The program ends cleanly after its sounds, however it is ended: every exit status is 0. Under
# gdb, no connection to the sound server may be closed by the exit handlers of the process: the
# program closes it before main returns, while its own thread is still there to be stopped.
ends_wanted=$((${ENDS:-6} + 1))
timeout $((60 + 10 * ends_wanted)) xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" ends "$work" \
    >"$work/ends.out" 2>&1 || true
echo "program ends after a sound: $(sort "$work/ends.txt" | uniq -c | tr -s ' \n' ' ')"
if grep -q . "$work/ends.out"; then
    sed 's/^/  /' "$work/ends.out"
fi
ends=$(grep -c . "$work/ends.txt" || true)
check "$ends == $ends_wanted" "the program was ended $ends_wanted times ($ends)"
clean=$(awk '$2 == "0"' "$work/ends.txt" | grep -c . || true)
check "$clean == $ends" "exit status 0 at each end ($clean of $ends)"
gdb_end=$(grep -o 'Inferior 1 (process [0-9]*) [a-z].*' "$work/ends-gdb.txt" | tail -1 || true)
echo "  under gdb: ${gdb_end:-no end seen}"
check "$(grep -c 'exited normally' <<<"$gdb_end" || true) == 1" "under gdb, too, it exits normally"
at_exit=$(awk '/hit Breakpoint/ { n += exiting; exiting = 0; hit = 1 }
               /__run_exit_handlers/ && hit { exiting = 1 }
               END { print n + exiting }' "$work/ends-gdb.txt")
check "$at_exit == 0" "no connection to the audio server is closed by the exit handlers ($at_exit)"

# A server that restarts between two sounds: "falsch" plays on the first server; the server is
# ended and a new one started at the same place; "richtig", asked for afterwards, plays on the
# new one (the player connects again at that sound).
mkfifo "$work/next"
QT_QPA_PLATFORM=offscreen timeout 60 "$soundcheck" --on-line falsch richtig <"$work/next" \
    >"$work/restart.txt" 2>"$work/restart.err" &
restart_check=$!
exec 3>"$work/next"
for _ in $(seq 200); do
    [ "$(sound_streams FALSCH)" -gt 0 ] && break
    sleep 0.05
done
first_heard=$(sound_streams FALSCH)
stop_server
start_server
parec --raw --format=s16le --rate=$rate --channels=1 --device=numerilo_null.monitor \
    --latency-msec=10 >"$work/restart.raw" &
restart_rec=$!
pids+=($restart_rec)
wait_bytes "$work/restart.raw" $((rate / 5)) # the recording flows
echo >&3 # now "richtig"
exec 3>&-
status=0
wait "$restart_check" || status=$?
wait_bytes "$work/restart.raw" $(($(stat -c %s "$work/restart.raw") + rate))
kill "$restart_rec"
wait "$restart_rec" 2>/dev/null || true
sox -t raw -r $rate -e signed -b 16 -c 1 "$work/restart.raw" "$work/restart.wav"
got=$(audible "$work/restart.wav")
echo "a server restarted between two sounds: $(tr '\n' ' ' <"$work/restart.txt")"
echo "  recorded on the new server: $got"
check "$first_heard > 0" "the first server played the first sound"
check "$status == 0" "the server started both sounds (exit status $status)"
if [ "$got" = none ]; then
    check "0" "the new server played the second sound"
else
    read -r first last _ _ <<<"$got"
    check "$last - $first > $r_last - $r_first - 0.03" "the new server played the second sound whole"
fi

# Nothing to connect to, or nothing to play through: no server at the given place, a server that
# takes the connection but never answers, one that answers with bytes no server sends (a frame
# longer than any), and one that refuses to let the program in. The program plays nothing, every
# call returns at once and it ends normally (exit status 1: the sounds did not start); an attempt
# without an answer is given up.
python3 -c '
import socket, struct, sys, threading, time
def serve(path, answer):
    s = socket.socket(socket.AF_UNIX); s.bind(path); s.listen(8)
    def run():
        kept = []
        while True:
            c, _ = s.accept(); kept.append(c); answer(c)
    threading.Thread(target=run, daemon=True).start()
def mute(c):
    pass
def garbage(c):
    c.sendall(struct.pack(">5I", 0x7FFFFFFF, 0xFFFFFFFF, 0, 0, 0) + bytes(range(256)))
def refuse(c):
    head = c.recv(20, socket.MSG_WAITALL)
    body = c.recv(struct.unpack(">I", head[:4])[0], socket.MSG_WAITALL)
    sequence = struct.unpack(">I", body[6:10])[0]
    error = struct.pack(">BIBIBI", 76, 0, 76, sequence, 76, 1)  # access denied
    c.sendall(struct.pack(">5I", len(error), 0xFFFFFFFF, 0, 0, 0) + error)
serve(sys.argv[1] + "/mute.socket", mute)
serve(sys.argv[1] + "/garbage.socket", garbage)
serve(sys.argv[1] + "/refusing.socket", refuse)
open(sys.argv[1] + "/servers.ready", "w").close()
time.sleep(120)' "$work" &
pids+=($!)
wait_file "$work/servers.ready"
for server in "unix:$work/nothing" "unix:$work/mute.socket" "unix:$work/garbage.socket" \
    "unix:$work/refusing.socket"; do
    status=0
    PULSE_SERVER=$server QT_QPA_PLATFORM=offscreen timeout 60 "$soundcheck" --gap 300 \
        richtig falsch richtig >"$work/none.txt" 2>"$work/none.err" || status=$?
    slowest=$(awk '$1 == "call" { if ($6 > m) m = $6 } END { print m + 0 }' "$work/none.txt")
    echo "server $server: exit status $status, $(grep -h '^done\|^timeout' "$work/none.txt");" \
        "the slowest call returned after $slowest ms"
    check "$status == 1" "plays nothing and ends normally"
    check "$(grep -c '^done .* started 0$' "$work/none.txt") == 1" "no sound started, none hangs"
    check "$slowest < 50" "every call returns at once"
done

# Without the sound module (the player alone in a folder of its own) nothing plays and nothing
# crashes: the player says why there is no sound and ends normally.
mkdir "$work/alone"
cp "$soundcheck" "$work/alone/"
status=0
QT_QPA_PLATFORM=offscreen timeout 60 "$work/alone/numerilo-soundcheck" richtig \
    >"$work/alone.txt" 2>"$work/alone.err" || status=$?
echo "without the sound module: exit status $status; $(grep -h 'no sound' "$work/alone.err" |
    tr '\n' ' ')"
installed=$(find /usr/lib /usr/local/lib -path '*/numerilo/numerilo-sound.so' 2>/dev/null | head -1)
if [ -n "$installed" ]; then
    echo "  SKIP: a sound module is installed on this machine ($installed), the player finds it"
else
    check "$status == 1" "plays nothing and ends normally"
    check "$(grep -c 'no sound' "$work/alone.err") == 1" "says why there is no sound"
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
