#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# numerilo-lernstand from the outside: the summary and the table of a store written as the
# program writes it (build/bench/record_fill), the German help, -o whole or not at all, and the
# refusals (missing, not a record, newer) with status 2 and a German message; the report as a
# PDF and the class overview (--klasse) as rows and pages, stores that do not read named. Reading while the
# program writes is checked by record.sh.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build}
tool=$build/numerilo-lernstand
fill=$build/bench/record_fill
for file in "$tool" "$fill"; do [ -x "$file" ] || { echo "build $file first"; exit 1; }; done
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
header="zeit,aufgabenart,position,operand1,zeichen,operand2,ergebnis,versuche,eingaben,geloest,lerne_jetzt,hilfsmittel,millisekunden"

# Exit status 2 and a German message naming the file.
refused() {
    local what=$1 text=$2
    shift 2
    local err status=0
    err=$("$tool" "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "$what: exit status $status, not 2"
    grep -q "$text" <<<"$err" || fail "$what: message '$err' lacks '$text'"
}

"$fill" "$tmp/store.sqlite" 130 || fail "record_fill"
csv=$("$tool" --datei "$tmp/store.sqlite" --csv) || fail "--csv"
[ "$(head -1 <<<"$csv")" = "$header" ] || fail "header: $(head -1 <<<"$csv")"
[ "$(wc -l <<<"$csv")" -eq 131 ] || fail "--csv: $(wc -l <<<"$csv") lines, not 131"
# Every row: 13 fields, ISO time, the right result, flags 0/1, tries agreeing with the entries.
printf '%s\n' "$csv" >"$tmp/table.csv"
python3 - "$tmp/table.csv" <<'PY' || fail "--csv rows"
import csv, re, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
assert len(rows) == 130
for row in rows:
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", row["zeit"]), row
    assert row["zeichen"] == "•" and int(row["operand1"]) * int(row["operand2"]) == int(row["ergebnis"]), row
    wrong = row["eingaben"].split(";") if row["eingaben"] else []
    assert int(row["versuche"]) == len(wrong) + int(row["geloest"]), row
    assert row["geloest"] in "01" and row["lerne_jetzt"] == ("1" if len(wrong) == 3 else "0"), row
    assert row["hilfsmittel"] in ("", "multiplikation"), row
assert [int(r["position"]) for r in rows[:41]] == list(range(1, 41)) + [1]
PY
summary=$("$tool" --datei "$tmp/store.sqlite") || fail "summary"
grep -Eq '^[^:]+: [0-9]+ Serien?, [0-9]+ Aufgaben?, [0-9]+ % beim ersten Versuch richtig, Zeit im Median [0-9]+,[0-9] s$' <<<"$summary" ||
    fail "summary: $summary"
[ "$(grep -o '[0-9]* Aufgaben\?,' <<<"$summary" | awk '{ s += $1 } END { print s }')" -eq 130 ] ||
    fail "summary does not count 130 tasks: $summary"

# The own record by default, from $XDG_DATA_HOME; -o writes the file, -o - standard output.
mkdir -p "$tmp/data/numerilo" && cp "$tmp/store.sqlite" "$tmp/data/numerilo/lernstand.sqlite"
XDG_DATA_HOME=$tmp/data "$tool" --csv -o "$tmp/out.csv" || fail "-o"
[ "$(cat "$tmp/out.csv")" = "$csv" ] || fail "-o wrote something else"
[ "$(XDG_DATA_HOME=$tmp/data "$tool" --csv -o -)" = "$csv" ] || fail "-o -"
# A write that fails leaves the file as it was: a file-size limit below the table's size.
echo "old" >"$tmp/kept.csv"
status=0
(ulimit -f 4; exec "$tool" --datei "$tmp/store.sqlite" --csv -o "$tmp/kept.csv") 2>"$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "full disk: status $status"
[ "$(cat "$tmp/kept.csv")" = old ] || fail "full disk: the old file changed"
ls "$tmp" | grep -qv '^\(store.sqlite\(-wal\|-shm\)\?\|data\|out.csv\|kept.csv\|err\|table.csv\|stick\)$' && fail "full disk left a file: $(ls "$tmp")"
refused "unwritable folder" "nicht schreiben" --datei "$tmp/store.sqlite" -o "$tmp/none/x.csv"

# A copy in a folder where nothing can be written (as root: as nobody, since root may write
# anyway).
mkdir -m 0755 "$tmp/stick" && "$fill" "$tmp/stick/lena.sqlite" 40 && chmod 0644 "$tmp/stick/lena.sqlite"
chmod 0555 "$tmp/stick"
chmod 0755 "$tmp"
as_reader=()
[ "$(id -u)" -ne 0 ] || as_reader=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
lines=$("${as_reader[@]}" "$tool" --datei "$tmp/stick/lena.sqlite" --csv | wc -l)
[ "$lines" -eq 41 ] || fail "a copy in a read-only folder: $lines lines"
[ "$(ls "$tmp/stick")" = lena.sqlite ] || fail "reading left files in the read-only folder"

refused "missing" "die Datei fehlt" --datei "$tmp/nothing.sqlite"
HOME=$tmp/home XDG_DATA_HOME= refused "missing own record" "home/.local/share/numerilo/lernstand.sqlite"
head -c 10000 /dev/urandom >"$tmp/noise.sqlite"
refused "random bytes" "ist kein Lernstand" --datei "$tmp/noise.sqlite"
python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute("CREATE TABLE series (x)"); db.execute("CREATE TABLE tasks (x)"); db.execute("PRAGMA user_version = 7"); db.commit()' "$tmp/newer.sqlite"
refused "newer" "neueren Programmversion (Lernstand Version 7" --datei "$tmp/newer.sqlite"
refused "stray argument" "unerwartetes Argument" extra

# The report as a PDF: one A4 page with the figures the table gives; -o is required, -o - is
# standard output.
share=$(python3 -c 'import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
first = sum(r["versuche"] == "1" and r["geloest"] == "1" for r in rows)
print((200 * first + len(rows)) // (2 * len(rows)))' "$tmp/table.csv")
"$tool" --datei "$tmp/store.sqlite" --pdf --name Lena -o "$tmp/lena.pdf" || fail "--pdf"
[ "$(pdfinfo "$tmp/lena.pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "--pdf: not one page"
report=$(pdftotext -layout "$tmp/lena.pdf" -)
for text in "Lernstand – Lena" "130 Aufgaben, davon $share % beim ersten Versuch richtig" \
    "Kleines Einmaleins" "Die schwersten Aufgaben" "Nach Aufgabenart"; do
    grep -qF -- "$text" <<<"$report" || fail "--pdf lacks '$text'"
done
[ "$("$tool" --datei "$tmp/store.sqlite" --pdf -o - | head -c 5)" = "%PDF-" ] || fail "--pdf -o -"
refused "--pdf without -o" "die Ausgabedatei fehlt" --datei "$tmp/store.sqlite" --pdf

# A class: a folder stands for its stores; a row per child as --csv, and as the PDF's first
# page followed by a report page per child. A child is named by the account that recorded it
# (its full name), and by the file's name when the record names no account.
mkdir "$tmp/klasse"
"$fill" "$tmp/klasse/anna.sqlite" 80 anna "Anna Berg" || fail "record_fill anna"
"$fill" "$tmp/klasse/ohne-name.sqlite" 40 anna2 "" || fail "record_fill anna2"
cp "$tmp/store.sqlite" "$tmp/klasse/ben.sqlite"
rows=$("$tool" --klasse --datei "$tmp/klasse" --csv) || fail "--klasse --csv"
[ "$(head -1 <<<"$rows")" = "name,serien,aufgaben,sofort_richtig_prozent,schwerste_aufgabenart,schwerste_aufgaben" ] ||
    fail "--klasse header: $(head -1 <<<"$rows")"
grep -q "^Anna Berg,[0-9]*,80," <<<"$rows" || fail "--klasse: no row of Anna Berg: $rows"
grep -q "^anna2,[0-9]*,40," <<<"$rows" || fail "--klasse: no row of the login anna2: $rows"
grep -q "^ben,[0-9]*,130,$share," <<<"$rows" || fail "--klasse: ben's row: $rows"
"$tool" --klasse --datei "$tmp/klasse/anna.sqlite" --datei "$tmp/store.sqlite" --pdf -o "$tmp/klasse.pdf" ||
    fail "--klasse --pdf"
[ "$(pdfinfo "$tmp/klasse.pdf" | awk '/^Pages:/ { print $2 }')" = 3 ] || fail "--klasse --pdf: not 3 pages"
overview=$(pdftotext -f 1 -l 1 -layout "$tmp/klasse.pdf" -)
grep -Eq "^ *store +[0-9]+ +130 +$share %" <<<"$overview" || fail "class page: $overview"
grep -Eq "^ *Anna Berg +[0-9]+ +80 " <<<"$overview" || fail "class page names not Anna Berg: $overview"
# A child's report without --name carries the recorded account's name.
"$tool" --datei "$tmp/klasse/anna.sqlite" --pdf -o "$tmp/anna.pdf" || fail "--pdf of anna"
pdftotext "$tmp/anna.pdf" - | grep -q "Anna Berg" || fail "--pdf without --name: no Anna Berg"
# Stores that do not read are all named, and nothing is written: an existing file stays.
echo "old" >"$tmp/kept.pdf"
before=$(ls -a "$tmp")
err=$("$tool" --klasse --datei "$tmp/klasse" --datei "$tmp/noise.sqlite" --datei "$tmp/nothing.sqlite" \
    --pdf -o "$tmp/kept.pdf" 2>&1) && fail "--klasse with bad stores succeeded"
for text in "noise.sqlite\" ist kein Lernstand" "nothing.sqlite\": die Datei fehlt" "nichts geschrieben"; do
    grep -qF -- "$text" <<<"$err" || fail "--klasse message '$err' lacks '$text'"
done
[ "$(cat "$tmp/kept.pdf")" = old ] || fail "--klasse with bad stores changed the file"
[ "$(ls -a "$tmp")" = "$before" ] || fail "--klasse with bad stores left a file: $(ls -a "$tmp")"
help=$("$tool" --help) || fail "--help"
for text in "Aufruf:" "--csv" "--datei <DATEI>" "lernstand.sqlite" "Kopfzeile" "--pdf" "--klasse"; do
    grep -qF -- "$text" <<<"$help" || fail "--help lacks '$text'"
done
echo "numerilo-lernstand: all checks passed"
