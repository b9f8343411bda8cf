#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# numerilo-aufgabenblatt for a class, end to end, read back with poppler page by page: one page
# per name with the child's name, tasks of its own on every page, solution pages equal to the
# worksheets task for task, the same set again from the same seed; --zahlen tasks only from the
# chosen tables and ranges with every number on every page; the progress line on a terminal
# only; every bad names file and number list ends with a message, exit status 2 and no PDF.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
tool=$build/numerilo-aufgabenblatt
[ -x "$tool" ] || { echo "build the tools first"; exit 1; }

source tests/system/lib/session.sh
tmp=$(mktemp -d)
trap 'chmod -R u+rw "$tmp"; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/run # Qt's own, so that it has nothing to say on stderr
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pages() { python3 tests/system/worksheet_pages.py "$1"; }

# 25 children; blank lines, blanks around names and a Windows line end are ignored.
names=("Lena Müller" "Ayşe Yılmaz" "Jan-Ole Groß" "Zoë" "Tom")
for i in $(seq 6 25); do names+=("Kind $i"); done
{
    printf '\n  %s  \r\n\n' "${names[0]}"
    printf '%s\n' "${names[@]:1}"
} >"$tmp/klasse.txt"

"$tool" --namen "$tmp/klasse.txt" --seed 31 -o "$tmp/blaetter.pdf" 2>"$tmp/err.txt" ||
    fail "worksheets: $(cat "$tmp/err.txt")"
[ -s "$tmp/err.txt" ] && fail "worksheets wrote to stderr off a terminal: $(cat "$tmp/err.txt")"
"$tool" --namen "$tmp/klasse.txt" --seed 31 --loesung -o "$tmp/loesungen.pdf" || fail "solutions"
"$tool" --namen "$tmp/klasse.txt" --seed 31 -o "$tmp/nochmal.pdf" || fail "the same set again"
"$tool" --namen "$tmp/klasse.txt" --seed 32 -o "$tmp/anders.pdf" || fail "another seed"
pages "$tmp/blaetter.pdf" >"$tmp/blaetter.txt"
pages "$tmp/loesungen.pdf" >"$tmp/loesungen.txt"

[ "$(pdfinfo "$tmp/blaetter.pdf" | sed -n 's/^Pages: *//p')" = 25 ] || fail "not 25 worksheet pages"
[ "$(pdfinfo "$tmp/loesungen.pdf" | sed -n 's/^Pages: *//p')" = 25 ] || fail "not 25 solution pages"
# Every page its child's name, the type line and 40 tasks without results; no two pages alike.
mapfile -t sheet <"$tmp/blaetter.txt"
mapfile -t solution <"$tmp/loesungen.txt"
for i in "${!names[@]}"; do
    IFS=$'\t' read -r name kind mark tasks <<<"${sheet[$i]}"
    [ "$name" = "${names[$i]}" ] || fail "page $((i + 1)) names \"$name\", not \"${names[$i]}\""
    [ "$kind" = "Kleines Einmaleins" ] || fail "page $((i + 1)): type line \"$kind\""
    [ "$mark" = - ] || fail "worksheet page $((i + 1)) says Lösungsblatt"
    rows=$(tr ';' '\n' <<<"$tasks")
    [ "$(grep -cE '^[0-9]+ • [0-9]+ =$' <<<"$rows")" = 40 ] ||
        fail "page $((i + 1)): not 40 tasks without result"
    # The solution page: the same child, the mark, the same tasks with right results.
    IFS=$'\t' read -r sname skind smark stasks <<<"${solution[$i]}"
    [ "$sname" = "${names[$i]}" ] || fail "solution page $((i + 1)) names \"$sname\""
    [ "$smark" = L ] || fail "solution page $((i + 1)) lacks Lösungsblatt"
    [ "$(tr ';' '\n' <<<"$stasks" | sed 's/ [0-9]*$//')" = "$rows" ] ||
        fail "solution page $((i + 1)) has other tasks than the worksheet"
    tr ';' '\n' <<<"$stasks" | python3 tests/system/check_tasks.py ||
        fail "solution page $((i + 1)) has a wrong result"
done
[ "$(cut -f4 "$tmp/blaetter.txt" | sort -u | wc -l)" = 25 ] || fail "two pages hold the same tasks"
cmp -s "$tmp/blaetter.txt" <(pages "$tmp/nochmal.pdf") || fail "the same seed gave another set"
cmp -s "$tmp/blaetter.txt" <(pages "$tmp/anders.pdf") && fail "another seed gave the same set"

# The times tables of 3, 4 and 7 from 2 to 12: only those, each number on every page.
"$tool" --namen "$tmp/klasse.txt" --zahlen 3,4,7 --von 2 --bis 12 --seed 5 \
    -o "$tmp/zahlen.pdf" || fail "--zahlen with --namen"
while IFS=$'\t' read -r name kind mark tasks; do
    [ "$kind" = "Einmaleins der Zahlen 3, 4, 7 (2 bis 12)" ] || fail "--zahlen: type line \"$kind\""
    tr ';' '\n' <<<"$tasks" | awk -v who="$name" '
        $2 != "•" || $4 != "=" || $1 < 2 || $1 > 12 || ($3 != 3 && $3 != 4 && $3 != 7) {
            print "FAIL: --zahlen: " who ": " $0; bad = 1 }
        { seen[$3]++ }
        END { if (seen[3] < 13 || seen[4] < 13 || seen[7] < 13) {
                  print "FAIL: --zahlen: " who ": numbers not mixed evenly"; bad = 1 }
              exit bad }' || failures=$((failures + 1))
done < <(pages "$tmp/zahlen.pdf")
"$tool" --zahlen 20,1 --seed 2 --loesung -o "$tmp/zahlen-einzeln.pdf" || fail "--zahlen alone"
IFS=$'\t' read -r _ kind _ tasks < <(pages "$tmp/zahlen-einzeln.pdf")
[ "$kind" = "Einmaleins der Zahlen 20, 1 (1 bis 10)" ] || fail "--zahlen alone: type line \"$kind\""
tr ';' '\n' <<<"$tasks" | python3 tests/system/check_tasks.py || fail "--zahlen alone: a wrong result"
[ "$(tr ';' '\n' <<<"$tasks" | awk '$3 == 20 || $3 == 1' | wc -l)" = 40 ] ||
    fail "--zahlen alone: a task of another table"

# The progress line: on a terminal for larger sets, never for a few pages or off a terminal.
on_terminal() { script -qec "$(printf '%q ' "$@")" /dev/null; }
on_terminal "$tool" --namen "$tmp/klasse.txt" --seed 31 -o "$tmp/tty.pdf" >"$tmp/tty.txt"
grep -q "Blatt 12 von 25" "$tmp/tty.txt" || fail "no progress line on a terminal"
grep -q "Blatt 25 von 25" "$tmp/tty.txt" || fail "the progress line does not reach the end"
head -3 "$tmp/klasse.txt" >"$tmp/drei.txt"
on_terminal "$tool" --namen "$tmp/drei.txt" --seed 31 -o "$tmp/tty.pdf" >"$tmp/tty.txt"
grep -q "Blatt" "$tmp/tty.txt" && fail "a progress line for one page"
# Without --seed the tool names the seed it took; with it the set comes again.
"$tool" --namen "$tmp/klasse.txt" -o "$tmp/zufall.pdf" 2>"$tmp/err.txt" || fail "without --seed"
seed=$(sed -n 's/.*Startwert \([0-9]*\) .*/\1/p' "$tmp/err.txt")
[ -n "$seed" ] || fail "the seed taken is not told: $(cat "$tmp/err.txt")"
"$tool" --namen "$tmp/klasse.txt" --seed "${seed:-0}" -o "$tmp/wieder.pdf"
cmp -s <(pages "$tmp/zufall.pdf") <(pages "$tmp/wieder.pdf") || fail "the told seed is not the one taken"

# Bad input: exit status 2, a message with the words given, no PDF.
: >"$tmp/leer.txt"
printf ' \n\t\n\n' >"$tmp/blank.txt"
printf 'Lena\nJ\xfcrgen\n' >"$tmp/latin1.txt"
seq -f "Kind %g" 101 >"$tmp/101.txt"
check_error() { # expected words in the message, then the arguments
    local words=$1
    shift
    rm -f "$tmp/x.pdf"
    "${as_user[@]}" "$tool" "$@" -o "$tmp/x.pdf" 2>"$tmp/err.txt"
    local status=$?
    [ $status -eq 2 ] || fail "$*: exit status $status, not 2"
    grep -qF -- "$words" "$tmp/err.txt" || fail "$*: message \"$(cat "$tmp/err.txt")\" lacks \"$words\""
    [ -e "$tmp/x.pdf" ] && fail "$*: wrote a PDF"
}
as_user=()
check_error "gibt es nicht" --namen "$tmp/fehlt.txt"
check_error "ist ein Ordner" --namen "$tmp"
check_error "enthält keinen Namen" --namen "$tmp/leer.txt"
check_error "enthält keinen Namen" --namen "$tmp/blank.txt"
check_error "Zeile 2 der Namensdatei" --namen "$tmp/latin1.txt"
check_error "101 Namen, höchstens 100" --namen "$tmp/101.txt"
check_error "ganze Zahlen von 1 bis 20, nicht \"x\"" --zahlen 3,x
check_error "nicht \"0\"" --zahlen 0
check_error "nicht \"21\"" --zahlen 4,21
check_error "die Zahl 3 mehr als einmal" --zahlen 3,4,3
check_error "Liste von Zahlen" --zahlen ""
check_error "Liste von Zahlen" --zahlen 3,,4
check_error "höchstens 10 Zahlen" --zahlen 1,2,3,4,5,6,7,8,9,10,11
check_error "--zahl und --zahlen" --zahl 3 --zahlen 4,5
check_error "--zahlen, --von und --bis" --type "Dividieren bis 100" --zahlen 4,5
check_error "--name und --namen" --name Lena --namen "$tmp/klasse.txt"
check_error "--von" --namen "$tmp/klasse.txt" --zahlen 3,4 --von 12 --bis 10
# An unreadable names file; root reads every file, so as root the tool runs as the user nobody
# (in a folder it may write to).
cp "$tmp/klasse.txt" "$tmp/geheim.txt"
chmod a-r "$tmp/geheim.txt"
if without_root "an unreadable names file"; then
    chmod 1777 "$tmp"
    check_error "kann nicht gelesen werden" --namen "$tmp/geheim.txt"
    chmod 700 "$tmp"
fi
as_user=()

[ $failures -eq 0 ] && echo "aufgabenblatt_klasse: all checks passed"
[ $failures -eq 0 ]
