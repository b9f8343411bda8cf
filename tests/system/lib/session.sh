# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the system checks share (sourced): waiting for a state with a bound, an X server of their
# own, and a private runtime folder for every program they start.

# poll SECONDS COMMAND...: runs COMMAND until it succeeds, every tenth of a second; status 1 when
# SECONDS have passed without.
poll() {
    local bound=$1
    shift
    local end=$((${EPOCHREALTIME/./} + bound * 1000000))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# private_runtime: exports a new runtime folder (mode 0700) as XDG_RUNTIME_DIR, so that a copy
# of the program that the user already runs never takes the checked start over. The caller
# removes it.
private_runtime() {
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/numerilo-run-XXXXXX)
    export XDG_RUNTIME_DIR
}

# with_x_server GEOMETRY COMMAND...: runs COMMAND with DISPLAY set to a new Xvfb screen of the
# given size (e.g. 1024x768x24). A display number that another server holds makes the new one
# end at once (its lock file names the server that holds it); the next number is taken then.
# The server does not reset when its last client leaves (as the first check of it here, or the
# accessibility bus setting its property, do): a client that connects during a reset is refused.
with_x_server() {
    local geometry=$1
    shift
    local dir number server=""
    dir=$(mktemp -d /tmp/numerilo-x-XXXXXX)
    number=$((200 + RANDOM % 500))
    ours() { [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$number-lock")" = "$server" ] &&
        xdpyinfo -display ":$number" >/dev/null 2>&1; }
    settled() { ours || ! kill -0 "$server" 2>/dev/null; }
    for _ in $(seq 20); do
        Xvfb ":$number" -screen 0 "$geometry" -nolisten tcp -noreset 2>"$dir/xvfb.log" &
        server=$!
        poll 30 settled
        ours && break
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        server=""
        number=$((number + 1))
    done
    if [ -z "$server" ]; then
        echo "no X server started: $(cat "$dir/xvfb.log")"
        rm -rf "$dir"
        return 1
    fi
    local status=0
    DISPLAY=:$number "$@" || status=$?
    kill -0 "$server" 2>/dev/null || echo "the X server ended early: $(cat "$dir/xvfb.log")"
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
    return "$status"
}

# private_home DIR: exports a home, settings, data, runtime and temporary folder below DIR, so
# that a started program meets nothing of the user's and leaves nothing there.
private_home() {
    export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data \
        XDG_RUNTIME_DIR=$1/run TMPDIR=$1/tmp
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$TMPDIR"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# stop_started: ends every process in the array pids and waits for them.
stop_started() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}

# start_window_manager NAME LOG: starts openbox or metacity on DISPLAY, adds its process to the
# array pids, and waits until it manages the screen.
start_window_manager() {
    case $1 in
    openbox) openbox --sm-disable >"$2" 2>&1 & ;;
    metacity) metacity --sm-disable >"$2" 2>&1 & ;;
    *) echo "no such window manager: $1"; return 1 ;;
    esac
    pids+=($!)
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 20 wm_ready
}

# active_is WINDOW: the window manager's active window is WINDOW (a decimal id, as xdotool).
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# shown NAME: the id of the first visible window whose name matches NAME; is_shown, gone: whether
# one is there.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
is_shown() { [ -n "$(shown "$1")" ]; }
gone() { ! is_shown "$1"; }

# without_root: sets the array as_user to the prefix that runs a command without root's right to
# read and write every file: nothing for a normal user, setpriv to the user nobody for root.
# Returns 1 (and prints SKIP with the case) when root cannot act as nobody.
without_root() {
    as_user=()
    [ "$(id -u)" -eq 0 ] || return 0
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${as_user[@]}" true 2>/dev/null && return 0
    echo "SKIP: $1 (root reads and writes every file, and setpriv cannot act as the user nobody)"
    return 1
}
