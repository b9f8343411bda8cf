#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# numerilo-aufgabenblatt end to end: writes worksheet and solution sheet of one seed as PDF and
# checks with poppler's word boxes that title, name, task rows of both columns, statistics,
# margin line and "Lösungsblatt" stand where the layout puts them (within 0.05 cm); then the
# error paths: bad options and an unwritable output path give exit status 2 and no file; failed
# writes (file-size limit, full standard output, full device) leave no partial file and the old
# file as it was; pipes, device nodes and "-o -" are written into; links are written through.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
tool=$build/numerilo-aufgabenblatt
list=$build/numerilo-aufgaben
[ -x "$tool" ] && [ -x "$list" ] || { echo "build the tools first"; exit 1; }

source tests/system/lib/session.sh
tmp=$(mktemp -d)
private_runtime # Qt's own, so that it has nothing to say on stderr
trap 'chmod 700 "$tmp"; rm -rf "$tmp" "$XDG_RUNTIME_DIR"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

seed=2024
"$tool" --seed $seed --name "Lena Müller" --geloest 12 -o "$tmp/blatt.pdf" || fail "worksheet"
"$tool" --seed $seed --loesung -o "$tmp/loesung.pdf" || fail "solution sheet"
mapfile -t tasks < <("$list" --seed $seed --count 40)
# The tools need no runtime folder and have nothing to say without one.
for run in "$tool --seed $seed -o $tmp/blatt-ohne-laufzeitordner.pdf" "$list --seed $seed --count 2"; do
    env -u XDG_RUNTIME_DIR $run >/dev/null 2>"$tmp/err.txt" || fail "without XDG_RUNTIME_DIR: $run"
    [ ! -s "$tmp/err.txt" ] || fail "without XDG_RUNTIME_DIR, $run said: $(cat "$tmp/err.txt")"
done

# Words as "xMin yMin xMax yMax text", in centimetres.
words() {
    pdftotext -bbox "$1" - | sed -n 's/.*<word xMin="\([^"]*\)" yMin="\([^"]*\)" xMax="\([^"]*\)" yMax="\([^"]*\)">\(.*\)<\/word>.*/\1 \2 \3 \4 \5/p' |
        awk '{ c = 2.54 / 72; t = $5; for (i = 6; i <= NF; i++) t = t " " $i;
               printf "%.3f %.3f %.3f %.3f %s\n", $1 * c, $2 * c, $3 * c, $4 * c, t }'
}
words "$tmp/blatt.pdf" >"$tmp/blatt.txt"
words "$tmp/loesung.pdf" >"$tmp/loesung.txt"

# expect FILE TEXT EDGE VALUE EDGE VALUE: a word TEXT whose edges (xMin yMin xMax yMax) lie
# within 0.05 cm of the values.
expect() {
    local file=$1 text=$2 e1=$3 v1=$4 e2=$5 v2=$6
    if ! awk -v t="$text" -v e1="$e1" -v v1="$v1" -v e2="$e2" -v v2="$v2" '
        function col(e) { return e == "xMin" ? 1 : e == "yMin" ? 2 : e == "xMax" ? 3 : 4 }
        function near(a, b) { return (a - b) < 0.05 && (b - a) < 0.05 }
        { w = $5; for (i = 6; i <= NF; i++) w = w " " $i }
        w == t && near($(col(e1)), v1) && near($(col(e2)), v2) { found = 1 }
        END { exit !found }' "$tmp/$file.txt"; then
        fail "$file: \"$text\" not at $e1=$v1 $e2=$v2"
        grep -F -- "$text" "$tmp/$file.txt" | head -3
    fi
}

# Header and name.
expect blatt "Aufgabenblatt" xMin 3.0 yMin 1.8
expect blatt "Müller" xMax 19.0 yMin 2.1
expect loesung "Name:" xMax 12.5 yMin 2.1
expect blatt "Du" xMin 2.5 yMin 3.2
# Statistics line and footer.
expect blatt "(12/0/0)" xMax 16.5 yMin 26.6
expect blatt "Einmaleins" yMin 26.6 yMin 26.6
expect blatt "Kleines" xMin 2.5 yMin 26.6
# Margin line, reading upwards from (2.0, 25.0), its cell right of x = 2.0.
expect blatt "BKS" xMin 2.0 yMax 25.0

# Task rows: first and last of the left column, first of the right one (task 21 at y = 4.4).
add() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a + b }'; }
row() { # file task(1-based) y column-x0 with-result
    local file=$1 n=$2 y=$3 x0=$4 result=$5
    read -r op1 sign op2 eq res <<<"${tasks[$((n - 1))]}"
    expect "$file" "$op1" xMax "$(add $x0 0.5)" yMin "$y"
    expect "$file" "$op2" xMax "$(add $x0 2.4)" yMin "$y"
    expect "$file" "=" xMin "$(add $x0 2.6)" yMin "$y"
    if [ "$result" = yes ]; then
        expect "$file" "$res" xMax "$(add $x0 4.3)" yMin "$y"
    fi
}
row blatt 1 4.4 4.0 yes
row blatt 20 24.2 4.0 no
row blatt 21 4.4 14.0 no
row loesung 1 4.4 4.0 yes
row loesung 21 4.4 14.0 yes
row loesung 40 24.2 14.0 yes
expect loesung "Lösungsblatt" xMin 10.0 yMax 17.5
grep -q "Lösungsblatt" "$tmp/blatt.txt" && fail "worksheet says Lösungsblatt"

# Errors: exit status 2, a message, no file.
check_error() { # description, arguments...
    local what=$1
    shift
    "${as_user[@]}" "$tool" "$@" 2>"$tmp/err.txt"
    local status=$?
    [ $status -eq 2 ] || fail "$what: exit status $status, not 2"
    [ -s "$tmp/err.txt" ] || fail "$what: no message"
}
as_user=()
check_error "missing -o" --seed 1
check_error "bad --geloest" --geloest 41 -o "$tmp/x.pdf"
check_error "bad --seed" --seed abc -o "$tmp/x.pdf"
check_error "unknown type" --type "Kein Typ" -o "$tmp/x.pdf"
check_error "unknown option" --farbe rot -o "$tmp/x.pdf"
[ -e "$tmp/x.pdf" ] && fail "a bad option wrote a file"
touch "$tmp/datei"
check_error "output below a file" -o "$tmp/datei/blatt.pdf"
check_error "missing folder" -o "$tmp/fehlt/blatt.pdf"
check_error "output is a folder" -o "$tmp"
# A failed run leaves an existing file as it was: the read-only folder refuses the temporary
# file (root would write it all the same, so as root the tool runs as the user nobody).
echo alt >"$tmp/blatt.alt"
chmod 555 "$tmp"
if without_root "a read-only output folder"; then
    check_error "read-only folder" -o "$tmp/blatt.alt"
    [ "$(cat "$tmp/blatt.alt")" = alt ] || fail "the old file was changed"
fi
as_user=()
chmod 700 "$tmp"
"$tool" --list | grep -q "^  Dividieren bis 100$" || fail "--list"
[ -z "$(ls -A "$tmp" | grep -v -e '^blatt' -e '^loesung' -e '^err.txt$' -e '^datei$')" ] ||
    fail "left files behind: $(ls "$tmp")"

# Failed writes: status 2 and a message, no partial file, an old file as it was. The cases share
# a shape: the command line (run by bash in $w), and what must be true afterwards.
w=$tmp/w
mkdir "$w"
kennwort=$build/numerilo-kennwort
write_fails() { # description, command
    local what=$1 command=$2
    echo alt >"$w/blatt.pdf"
    (cd "$w" && tool=$tool list=$list kennwort=$kennwort bash -c "$command") 2>"$tmp/err.txt" >/dev/null
    local status=$?
    [ $status -eq 2 ] || fail "$what: exit status $status, not 2"
    [ -s "$tmp/err.txt" ] || fail "$what: no message"
    [ "$(cat "$w/blatt.pdf")" = alt ] || fail "$what: the old file was changed"
    [ -z "$(ls -A "$w" | grep -v -x -e blatt.pdf -e full)" ] || fail "$what: left $(ls -A "$w")"
}
write_fails "file-size limit" "trap '' XFSZ; ulimit -f 4; \"\$tool\" --seed 1 -o blatt.pdf"
write_fails "file-size limit, signal not ignored" "ulimit -f 4; \"\$tool\" --seed 1 -o blatt.pdf"
write_fails "worksheet to a full standard output" "\"\$tool\" --seed 1 -o - >/dev/full"
write_fails "tasks to a full standard output" "\"\$list\" --seed 1 >/dev/full"
write_fails "task types to a full standard output" "\"\$list\" --list >/dev/full"
write_fails "help to a full standard output" "\"\$list\" --help >/dev/full"
write_fails "password line to a full standard output" "echo x | \"\$kennwort\" >/dev/full"
write_fails "name that is not UTF-8" "\"\$tool\" --seed 1 -o \$'bl\\xe4tt.pdf'"
# A device node that refuses the bytes (as /dev/full does) stays the device it was.
if mknod "$w/full" c 1 7 2>/dev/null; then
    write_fails "full device node" "\"\$tool\" --seed 1 -o full"
    [ -c "$w/full" ] || fail "the device node was replaced"
    rm -f "$w/full"
else
    echo "SKIP: device node rows (mknod needs root)"
fi

# Special targets are written into, not replaced: a named pipe, a device node, standard output.
mkfifo "$w/pipe"
cat "$w/pipe" >"$tmp/from-pipe.pdf" &
reader=$!
"$tool" --seed 1 -o "$w/pipe" || fail "named pipe: exit status $?"
wait $reader
[ -p "$w/pipe" ] || fail "the named pipe was replaced"
"$tool" --seed 1 -o - >"$tmp/from-stdout.pdf" || fail "-o -: exit status $?"
"$tool" --seed 1 -o "$tmp/blatt-1.pdf" || fail "seed 1"
for got in from-pipe from-stdout; do
    [ "$(head -c 5 "$tmp/$got.pdf")" = "%PDF-" ] || fail "$got: not a PDF"
    [ "$(pdftotext "$tmp/$got.pdf" -)" = "$(pdftotext "$tmp/blatt-1.pdf" -)" ] || fail "$got: other content"
done
if mknod "$w/null" c 1 3 2>/dev/null; then
    "$tool" --seed 1 -o "$w/null" || fail "null device node: exit status $?"
    [ -c "$w/null" ] || fail "the null device node was replaced"
fi
# A link to a file: the file gets the worksheet, the link stays a link.
echo alt >"$w/ziel.pdf"
ln -s ziel.pdf "$w/link.pdf"
"$tool" --seed 1 -o "$w/link.pdf" || fail "link: exit status $?"
[ -L "$w/link.pdf" ] && [ "$(head -c 5 "$w/ziel.pdf")" = "%PDF-" ] || fail "link: not written through"

[ $failures -eq 0 ] && echo "aufgabenblatt_pdf: all checks passed"
[ $failures -eq 0 ]
