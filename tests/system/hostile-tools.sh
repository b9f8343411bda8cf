#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools against odd input, a careless administrator and another local user, one row each:
# numerilo-kennwort refuses what would switch the password off and writes its file only whole
# (-o); -o never follows another user's link in a shared folder, never replaces a file that may
# not be written nor the names it was made from, and a kill leaves no temporary file; names files
# that are pipes, CR-only line ends, a leading U+FEFF in an argument; a reader that goes away and
# a full disk end with status 2 and a German message, and so does a wrong command line.
# The rows that need two users run the victim or the other user as nobody (setpriv).
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
kennwort=$build/numerilo-kennwort
blatt=$build/numerilo-aufgabenblatt
aufgaben=$build/numerilo-aufgaben
program=$build/numerilo
for p in "$kennwort" "$blatt" "$aufgaben" "$program"; do
    [ -x "$p" ] || { echo "missing $p (build first)"; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Runs a command with a bound; sets status, out and err.
run() {
    timeout 60 "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# Expects status 2 with a German message naming the tool or the program.
expect_refused() {
    local what=$1 pattern=$2
    if [ "$status" -ne 2 ]; then
        fail "$what: status $status, expected 2 (stderr: $err)"
    elif ! grep -q -- "$pattern" <<<"$err"; then
        fail "$what: message \"$err\" lacks \"$pattern\""
    else
        pass "$what"
    fi
}

as_nobody_works=0
setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null && as_nobody_works=1
nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
as_nobody() { "${nobody[@]}" "$@"; }

good_conf=$work/numerilo.conf
printf '[Programm]\nKennwort=$y$j9T$alt$alt\n' >"$good_conf"
keep=$(cat "$good_conf")

# ---- numerilo-kennwort: never an empty or unmatchable password, the file only whole --------
# what | input (printf format) | message
while IFS='|' read -r what input pattern; do
    # shellcheck disable=SC2059 # the row's input is a format
    printf "$input" >"$work/in"
    run "$kennwort" -o "$good_conf" <"$work/in"
    expect_refused "kennwort: $what" "$pattern"
    [ "$(cat "$good_conf")" = "$keep" ] || fail "kennwort: $what changed the file"
    run "$kennwort" <"$work/in"
    [ "$status" -eq 2 ] && [ -z "$out" ] || fail "kennwort: $what printed \"$out\" (status $status)"
done <<'ROWS'
nothing on standard input||kein Kennwort
an empty line|\n|kein Kennwort
a Latin-1 password|g\344heim\n|kein UTF-8
ROWS
run "$kennwort" -o "$good_conf" </dev/null
expect_refused "kennwort: </dev/null" "kein Kennwort"

# On a terminal: a typo in the repeat, Ctrl-C and Ctrl-D twice leave the file as it was.
python3 - "$kennwort" "$good_conf" <<'PY' || failures=$((failures + 1))
import os, select, signal, subprocess, sys, time
tool, conf = sys.argv[1], sys.argv[2]
before = open(conf, "rb").read()

def run(actions):
    master, slave = os.openpty()
    child = subprocess.Popen([tool, "-o", conf], stdin=slave, stdout=subprocess.PIPE,
                             stderr=slave)
    seen, prompts, deadline = b"", 0, time.time() + 30
    while child.poll() is None and time.time() < deadline:
        if select.select([master], [], [], 0.2)[0]:
            seen += os.read(master, 1024)
        while seen.count(b"Programmkennwort: ") + seen.count(b"wiederholen: ") > prompts:
            prompts += 1
            action = actions[prompts - 1] if prompts <= len(actions) else None
            if action == "SIGINT":
                child.send_signal(signal.SIGINT)
            elif action == "EOF":
                os.write(master, b"\x04")
            elif action is not None:
                os.write(master, action.encode() + b"\n")
    status = child.wait(10)
    os.close(master)
    os.close(slave)
    return status

failed = False
for what, actions, expected in [
    ("a typo in the repeat", ["Geheim 7", "Geheim 8"], 2),
    ("Ctrl-C at the repeat", ["Geheim 7", "SIGINT"], -signal.SIGINT),
    ("Ctrl-D twice", ["EOF", "EOF"], 2),
]:
    status = run(actions)
    same = open(conf, "rb").read() == before
    if status != expected or not same:
        print(f"FAIL: kennwort on a terminal, {what}: status {status}, file kept: {same}")
        failed = True
    else:
        print(f"ok: kennwort on a terminal, {what}")
sys.exit(1 if failed else 0)
PY

umask 022
run "$kennwort" -o "$work/neu.conf" <<<"Geheim 7"
if [ "$status" -eq 0 ] && grep -q '^Kennwort=\$y\$' "$work/neu.conf" &&
    [ "$(stat -c %a "$work/neu.conf")" = 644 ]; then
    pass "kennwort -o writes a new file, mode 644"
else
    fail "kennwort -o: status $status, $(stat -c %a "$work/neu.conf" 2>&1), $(cat "$work/neu.conf" 2>&1)"
fi

# ---- -o and the file system's rules -------------------------------------------------------
sheet=(--type "Dividieren bis 100" --seed 5)
shared=$work/shared # a folder every user may write into, like /tmp
mkdir -m 1777 "$shared"

# Root's own file behind a dummy link of another user's in the shared folder.
if [ "$as_nobody_works" = 1 ] && [ "$(id -u)" = 0 ]; then
    echo "root's file" >"$work/root-file"
    as_nobody ln -s "$work/root-file" "$shared/dummy.pdf"
    run "$blatt" "${sheet[@]}" -o "$shared/dummy.pdf"
    expect_refused "as root, -o to another user's link in a shared folder" "Verweis"
    [ "$(cat "$work/root-file")" = "root's file" ] || fail "root's file was replaced"
else
    echo "SKIP: root and another user's link (not root, or setpriv cannot act as nobody)"
fi

# A colleague's link (root's here) in the shared folder to the victim's (nobody's) files.
if [ "$as_nobody_works" = 1 ]; then
    victim=$work/victim
    mkdir -m 755 "$victim" && chown nobody:nogroup "$victim"
    as_nobody sh -c "echo mine >'$victim/mine.pdf' && echo fixed >'$victim/fixed.pdf' && chmod 444 '$victim/fixed.pdf'"
    ln -s "$victim/mine.pdf" "$shared/colleague.pdf"
    # what | target
    while IFS='|' read -r what target pattern; do
        run "${nobody[@]}" "$blatt" "${sheet[@]}" -o "$target"
        expect_refused "victim nobody: $what" "$pattern"
    done <<ROWS
a colleague's link in a shared folder|$shared/colleague.pdf|Verweis
a read-only file of the victim's own|$victim/fixed.pdf|keine Berechtigung
ROWS
    [ "$(cat "$victim/mine.pdf")" = mine ] || fail "the victim's file behind the link was replaced"
    [ "$(cat "$victim/fixed.pdf")" = fixed ] || fail "the victim's read-only file was replaced"
    as_nobody ln -s "$victim/mine.pdf" "$shared/own-link.pdf"
    run "${nobody[@]}" "$blatt" "${sheet[@]}" -o "$shared/own-link.pdf"
    [ "$status" -eq 0 ] && head -c 4 "$victim/mine.pdf" | grep -q '%PDF' &&
        pass "victim nobody: the own link in a shared folder is followed" ||
        fail "the victim's own link was not followed: $status $err"
else
    echo "SKIP: a colleague's link (setpriv cannot act as nobody)"
fi

echo read-only >"$work/fest.pdf" && chmod 444 "$work/fest.pdf"
run "$blatt" "${sheet[@]}" -o "$work/fest.pdf"
expect_refused "a read-only (0444) target" "keine Berechtigung"
[ "$(cat "$work/fest.pdf")" = read-only ] || fail "the read-only file was replaced"

printf 'Anna\nBen\n' >"$work/klasse.txt"
ln -s klasse.txt "$work/klasse-link.txt"
for out_file in "$work/klasse.txt" "$work/klasse-link.txt"; do
    run "$blatt" --namen "$work/klasse.txt" --seed 1 -o "$out_file"
    expect_refused "-o $(basename "$out_file") --namen klasse.txt" "ist die Namensdatei"
done
[ "$(cat "$work/klasse.txt")" = "$(printf 'Anna\nBen')" ] || fail "the names file was replaced"

# kill -9 at points spread over the write of a class set: never a temporary file left over.
kills=$work/kills
mkdir "$kills"
for i in $(seq 100); do echo "Kind $i"; done >"$work/hundert.txt"
for i in $(seq 30); do
    "$blatt" --namen "$work/hundert.txt" --seed "$i" -o "$kills/blatt.pdf" 2>/dev/null &
    pid=$!
    sleep "0.$((i * 3))" # the stimulus: kills at spread points, nothing is waited for here
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
leftovers=$(ls -A "$kills" | grep -v '^blatt\.pdf$')
[ -z "$leftovers" ] && pass "30 kills during writes leave no temporary file" ||
    fail "left after kill -9: $leftovers"

# ---- inputs ---------------------------------------------------------------------------------
mkfifo "$work/pipe"
run "$blatt" --namen "$work/pipe" --seed 1 -o "$work/pipe.pdf"
expect_refused "--namen with a named pipe without a writer" "keine gewöhnliche Datei"

printf 'Anna\rBen\rCarla\r' >"$work/mac.txt"
run "$blatt" --namen "$work/mac.txt" --seed 1 -o "$work/mac.pdf"
pages=$(pdfinfo "$work/mac.pdf" 2>/dev/null | awk '/^Pages:/{print $2}')
[ "$status" -eq 0 ] && [ "$pages" = 3 ] && pass "CR-only line ends: one page per name" ||
    fail "CR-only line ends: status $status, $pages pages"

# A name in a script no installed font has (Ethiopic here) prints as boxes: named on stderr.
if [ -z "$(fc-list ':charset=1200' family 2>/dev/null)" ]; then
    printf 'Anna\n\xe1\x88\x80\xe1\x89\xa5\xe1\x89\xb3\xe1\x88\x99\n' >"$work/schrift.txt"
    run "$blatt" --namen "$work/schrift.txt" --seed 1 -o "$work/schrift.pdf"
    [ "$status" -eq 0 ] && grep -q "keine installierte Schrift" <<<"$err" &&
        ! grep -q '"Anna"' <<<"$err" && pass "a name no font can show is named in a warning" ||
        fail "no warning for a name no font can show: status $status, $err"
else
    echo "SKIP: a name no font can show (a font for Ethiopic is installed)"
fi

# 100 names of 10,000 letters: cut to what a page can show, said on stderr (in time linear in
# their length); a letter with 5,000 combining marks cannot be cut whole and is refused.
python3 -c 'print("\n".join("a" * 10000 for _ in range(100)))' >"$work/lang.txt"
run "$blatt" --namen "$work/lang.txt" --seed 1 -o "$work/lang.pdf"
pages=$(pdfinfo "$work/lang.pdf" 2>/dev/null | awk '/^Pages:/{print $2}')
[ "$status" -eq 0 ] && [ "$pages" = 100 ] && [ "$(grep -c 'gekürzt' <<<"$err")" = 100 ] &&
    pass "100 names of 10,000 letters are cut and print" ||
    fail "100 long names: status $status, $pages pages, $(head -c 300 <<<"$err")"
python3 -c 'print("\n".join("a" + "\u0301" * 5000 for _ in range(100)))' >"$work/marken.txt"
run "$blatt" --namen "$work/marken.txt" --seed 1 -o "$work/marken.pdf"
expect_refused "100 names of one letter with 5,000 marks" "mehr als 2000 Bytes"
[ -e "$work/marken.pdf" ] && fail "a PDF was written for the refused names"

echo alt >"$work/blatt.pdf"
bom=$'\xef\xbb\xbf'
run "$blatt" "${sheet[@]}" -o "$work/${bom}blatt.pdf"
[ "$status" -eq 0 ] && [ "$(cat "$work/blatt.pdf")" = alt ] && [ -s "$work/${bom}blatt.pdf" ] &&
    pass "a leading U+FEFF stays in the file name" ||
    fail "U+FEFF in -o: status $status, blatt.pdf now $(head -c 4 "$work/blatt.pdf")"

export ERR=$work/err
# ---- endings --------------------------------------------------------------------------------
# what | command (evaluated) | message
while IFS='|' read -r what command pattern; do
    status=0
    err=$(eval "$command" 2>&1 >/dev/null) || status=$?
    expect_refused "$what" "$pattern"
done <<'ROWS'
numerilo --help to a full disk|"$program" --help >/dev/full|Standardausgabe
numerilo --version --bogus|"$program" --version --bogus|bogus
numerilo-aufgaben --help to a full disk|"$aufgaben" --help >/dev/full|Standardausgabe
numerilo-kennwort --version to a full disk|"$kennwort" --version >/dev/full|Standardausgabe
numerilo-aufgabenblatt -o - to a full disk|"$blatt" --seed 1 -o - >/dev/full|Standardausgabe
ROWS

# A reader that goes away: the tool's own status and message, never SIGPIPE's 141.
"$aufgaben" --count 1000000 2>"$work/err" | head -1 >/dev/null
status=${PIPESTATUS[0]}
err=$(cat "$work/err")
expect_refused "numerilo-aufgaben | head -1" "Empfänger"
# A pipe whose reader is gone before the first byte.
status=$(python3 -c '
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
print(subprocess.run(sys.argv[1:], stdout=write, stderr=open(os.environ["ERR"], "w")).returncode)
' "$blatt" "${sheet[@]}" -o - 2>&1)
err=$(cat "$work/err")
expect_refused "numerilo-aufgabenblatt -o - into a closed pipe" "Empfänger"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all rows passed"
