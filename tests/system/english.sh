#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program and the tools in English leave no German word of their own: the worksheet, the
# answer sheet and a class set from numerilo-aufgabenblatt (read with pdftotext), the learning
# record's summary, report page and class overview from numerilo-lernstand, the tools' help,
# messages and catalogue, and what a screen reader finds in every window of a child's series and
# in the Lernstand window after it (scripts/screenshots.sh works the series in English and writes
# the accessible names and descriptions at each of its shots).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build}
source tests/system/lib/session.sh
for tool in pdftotext xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "english: $tool is not installed"; exit 1; }
done

work=$(mktemp -d /tmp/numerilo-english-XXXXXX)
trap 'rm -rf "$work"' EXIT
private_home "$work"
export LANG=en_US.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# The program's own German words (and Qt's own of its dialogs), as whole words; the teachers'
# option names stay German (--zahl, --bis) and are written in lower case.
german='Aufgabe|Aufgaben|Aufgabenblatt|Aufgabenart|Eingabe|falsch|richtig|Richtig|Weiter|Zurück|Einmaleins|Ergebnis|Lerne|Kennwort|Lösungsblatt|Hilfe|Hilfsmittel|Seite|Drucken|Schließen|Abbrechen|Zahl|Zahlen|mal|gleich|geteilt|Datei|Optionen|Aufruf|Lernstand|Lernstände|Serie|Serien|schwer|Schwere|Schwerste|geübt|sofort|Übungstagen|Klasse|Kind|Legende|Verlauf|Karte|daneben|prima|Median|Stand'
failed=0
check() { # check WHAT FILE
    local found
    found=$(grep -Ewn "$german" "$2" || true)
    if [ -n "$found" ]; then
        echo "FAIL: German in $1:"
        sed 's/^/  /' <<<"$found" | head -20
        failed=1
    else
        echo "ok: $1 ($(wc -l <"$2") lines)"
    fi
}

sheets=$build/numerilo-aufgabenblatt
printf 'Lena\nBen\nMia\n' >"$work/class.txt"
"$sheets" --type "Large times table" --seed 5 --geloest 12 --name Lena -o "$work/sheet.pdf"
"$sheets" --type "Dividing to 100" --seed 5 --geloest 40 -o "$work/done.pdf"
"$sheets" --numbers 3,4,7 --from 1 --to 10 --names "$work/class.txt" --seed 12 --solution \
    -o "$work/answers.pdf"
"$sheets" --zahl 7 --names "$work/class.txt" --seed 12 -o "$work/class.pdf"
for pdf in sheet done answers class; do
    pdftotext -layout "$work/$pdf.pdf" "$work/$pdf.txt"
    check "$pdf.pdf" "$work/$pdf.txt"
done
grep -q "Answer sheet" "$work/answers.txt" || { echo "FAIL: the answer sheets are not marked"; failed=1; }
grep -q "You solved 12 tasks on the computer" "$work/sheet.txt" ||
    { echo "FAIL: the worksheet does not say what was solved"; failed=1; }

# The learning record of two children, their summary, a report page and the class overview.
record=$build/numerilo-lernstand
mkdir "$work/class3b"
"$build/bench/record_fill" "$work/class3b/lena.sqlite" 130
"$build/bench/record_fill" "$work/class3b/ben.sqlite" 300
"$record" --file "$work/class3b/lena.sqlite" >"$work/summary.txt"
check "numerilo-lernstand" "$work/summary.txt"
grep -q '^Small times table: [0-9]* rounds\?, [0-9]* tasks\?, [0-9]*% right first time, median time [0-9]*\.[0-9] s$' \
    "$work/summary.txt" || { echo "FAIL: the summary in English:"; cat "$work/summary.txt"; failed=1; }
"$record" --class --file "$work/class3b" >"$work/class-lines.txt"
check "numerilo-lernstand --class" "$work/class-lines.txt"
grep -q '^lena: .* rounds, 130 tasks, [0-9]*% of them right first time, hardest: ' \
    "$work/class-lines.txt" || { echo "FAIL: the class in English:"; cat "$work/class-lines.txt"; failed=1; }
"$record" --file "$work/class3b/ben.sqlite" --name Ben --pdf -o "$work/report.pdf"
"$record" --class --file "$work/class3b" --pdf -o "$work/overview.pdf"
for pdf in report overview; do
    pdftotext -layout "$work/$pdf.pdf" "$work/$pdf.txt"
    check "$pdf.pdf" "$work/$pdf.txt"
done
for words in "Progress – Ben" "By task type" "Right first time" "Small times table"; do
    grep -q "$words" "$work/report.txt" || { echo "FAIL: the report lacks '$words'"; failed=1; }
done
grep -q "Class progress" "$work/overview.txt" || { echo "FAIL: no class overview"; failed=1; }

for program in numerilo-aufgaben numerilo-aufgabenblatt numerilo-kennwort numerilo-lernstand numerilo; do
    env -u DISPLAY "$build/$program" --help >"$work/$program-help.txt" 2>&1 </dev/null || true
    check "$program --help" "$work/$program-help.txt"
done
"$build/numerilo-aufgaben" --list >"$work/list.txt"
check "numerilo-aufgaben --list" "$work/list.txt"
{
    "$sheets" --type "Times table of nothing" -o - || true
    "$sheets" --numbers 3,3 -o - || true
    "$sheets" --from 9 --to 5 -o - || true
    "$sheets" --names "$work/missing.txt" -o "$work/x.pdf" || true
    "$sheets" --type "Large times table" || true
    "$record" --file "$work/missing.sqlite" || true
    "$record" --file "$work/class.txt" || true
    "$record" --class || true
    "$record" --csv --pdf -o - || true
    "$record" --file a --file b || true
} >/dev/null 2>"$work/messages.txt"
check "the tools' messages" "$work/messages.txt"
[ "$(wc -l <"$work/messages.txt")" -eq 10 ] || { echo "FAIL: a message is missing"; failed=1; }

# A German desktop takes the English caption and option names too, and answers in German.
german_run=$(LANG=C.UTF-8 "$build/numerilo-aufgaben" --type "Dividing to 100" --count 1 --seed 1) ||
    { echo "FAIL: an English caption is refused in German"; failed=1; }
[[ "$german_run" == *" : "* ]] || { echo "FAIL: not a division: $german_run"; failed=1; }
ranged=$(LANG=C.UTF-8 "$build/numerilo-aufgaben" --type "Times table of one number" --zahl 7 \
    --from 3 --to 6 --count 5 --seed 1 2>&1 || true)
[ "$(grep -c '^[3-6] • 7 = ' <<<"$ranged")" -eq 5 ] ||
    { echo "FAIL: --from and --to are not read as --von and --bis: $ranged"; failed=1; }
message=$(LANG=C.UTF-8 "$build/numerilo-aufgaben" --numbers 3,3 2>&1) || true
[[ "$message" == *"--zahlen nennt die Zahl 3 mehr als einmal"* ]] ||
    { echo "FAIL: the German message: $message"; failed=1; }

# Every window of a child's series, as a screen reader reads it.
SHOTS_TEXTS=$work/screen.txt SHOTS_PROGRAM_LOG=$work/program.log NUMERILO_BUILD=$build \
    scripts/screenshots.sh "$work/shots" >"$work/shots.log" 2>&1 || {
    echo "FAIL: the series in English did not run:"
    tail -5 "$work/shots.log"
    echo "the program said:"
    tail -20 "$work/program.log"
    exit 1
}
# Each line names the shot it was read at (German words: richtig, falsch, ...) before the text.
sed 's/^[a-z-]*: //' "$work/screen.txt" >"$work/screen-texts.txt"
check "what a screen reader finds in the windows" "$work/screen-texts.txt"
for window in aufgabe richtig falsch lerne-jetzt aufgabenart hilfsmittel serienende vorschau lernstand; do
    grep -q "^$window: " "$work/screen.txt" || { echo "FAIL: nothing read at $window"; failed=1; }
done
grep -q "times .* equals" "$work/screen.txt" || { echo "FAIL: the task is not spoken in English"; failed=1; }
grep -Eq "^lernstand: [0-9]+ times [0-9]+: (practised: [0-9]+, right first time: [0-9]+|not practised yet)" \
    "$work/screen.txt" || { echo "FAIL: the Lernstand's map is not read in English"; failed=1; }
exit "$failed"
