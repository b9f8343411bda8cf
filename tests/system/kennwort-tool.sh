#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# numerilo-kennwort on a terminal (a pseudo-terminal): it asks twice without echo, refuses a
# mismatch, and the terminal's echo is on again after every way out, Ctrl-C and SIGTERM
# included; --help and --version print to standard output with status 0.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
tool=$build/numerilo-kennwort
[ -x "$tool" ] || { echo "build numerilo-kennwort first"; exit 1; }
source tests/system/lib/session.sh
private_runtime
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$tool" --help) && grep -q "numerilo.conf" <<<"$out" || fail "--help"
out=$("$tool" --version) && grep -q "^numerilo-kennwort [0-9]" <<<"$out" || fail "--version"

python3 - "$tool" <<'PY' || failures=$((failures + 1))
import os, select, signal, subprocess, sys, termios, time

tool = sys.argv[1]

def run(typed, signal_at=None):
    """Starts the tool on a fresh pseudo-terminal and types each line of typed after a prompt.
    signal_at=(n, sig) sends sig at the n-th prompt instead of typing. Returns the exit status,
    standard output, whether echo was off at every prompt and whether it is on at the end."""
    master, slave = os.openpty()
    child = subprocess.Popen([tool], stdin=slave, stdout=subprocess.PIPE, stderr=slave)
    seen, prompts, silent = b"", 0, True
    deadline = time.time() + 30
    while child.poll() is None and time.time() < deadline:
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            seen += os.read(master, 1024)
        while seen.count(b"Programmkennwort: ") + seen.count(b"wiederholen: ") > prompts:
            prompts += 1
            time.sleep(0.1)
            silent = silent and not (termios.tcgetattr(slave)[3] & termios.ECHO)
            if signal_at and signal_at[0] == prompts:
                child.send_signal(signal_at[1])
            elif prompts <= len(typed):
                os.write(master, typed[prompts - 1].encode() + b"\n")
    output = child.stdout.read().decode()
    status = child.wait(10)
    echo_on = bool(termios.tcgetattr(slave)[3] & termios.ECHO)
    os.close(master)
    os.close(slave)
    return status, output, silent, echo_on, prompts

failed = False
# description, typed lines, signal, expected status, hash printed, prompts
cases = [
    ("same twice", ["Geheim 7", "Geheim 7"], None, 0, True, 2),
    ("mismatch", ["Geheim 7", "geheim 7"], None, 2, False, 2),
    ("Ctrl-C at the first prompt", [], (1, signal.SIGINT), -signal.SIGINT, False, 1),
    ("SIGTERM at the second prompt", ["Geheim 7"], (2, signal.SIGTERM), -signal.SIGTERM, False, 2),
]
for what, typed, sig, status, hashed, prompts in cases:
    got_status, output, silent, echo_on, got_prompts = run(typed, sig)
    problems = []
    if got_status != status:
        problems.append(f"exit status {got_status}, not {status}")
    if hashed != output.startswith("[Programm]\nKennwort=$y$"):
        problems.append(f"output {output!r}")
    if "Geheim" in output:
        problems.append("the password itself was printed")
    if not silent:
        problems.append("echo was on while asking")
    if not echo_on:
        problems.append("echo is off afterwards")
    if got_prompts != prompts:
        problems.append(f"{got_prompts} prompts, not {prompts}")
    for problem in problems:
        print(f"FAIL: {what}: {problem}")
        failed = True
sys.exit(1 if failed else 0)
PY

[ $failures -eq 0 ] && echo "kennwort-tool: all checks passed"
[ $failures -eq 0 ]
