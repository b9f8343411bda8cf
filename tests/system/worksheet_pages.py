# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the pages of a worksheet PDF through poppler's word boxes (pdftotext -bbox) and prints
one line per page: name, type line, "L" when the page says "Lösungsblatt" (else "-"), and the
task rows in the worksheet's order (left column top down, then the right one), joined by
semicolons. A row reads "a • b =" on a worksheet and "a • b = c" with its result.
    python3 worksheet_pages.py FILE.pdf"""
import html
import re
import signal
import subprocess
import sys

signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # a reader may stop early

CM = 72 / 2.54  # points per centimetre
WORD = re.compile(r'<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">(.*?)</word>')

bbox = subprocess.run(["pdftotext", "-bbox", sys.argv[1], "-"], check=True,
                      capture_output=True, text=True).stdout
for page in bbox.split("<page ")[1:]:
    words = [(float(a) / CM, float(b) / CM, float(c) / CM, html.unescape(t))
             for a, b, c, _, t in WORD.findall(page)]
    near = lambda a, b: abs(a - b) < 0.1
    # The name stands right-aligned in the header (top at 2.1 cm), right of the title.
    name = " ".join(t for x, y, x2, t in sorted(words) if near(y, 2.1) and x > 10)
    # The type line opens the footer at 2.5 cm (top at 26.6 cm); the date stands at the right.
    kind = " ".join(t for x, y, x2, t in sorted(words) if near(y, 26.6) and x2 < 14)
    solution = "L" if any(t == "Lösungsblatt" for *_, t in words) else "-"
    rows = {}
    for x, y, x2, t in words:
        if 4.0 < y < 25.0 and x > 2.8 and t != "Lösungsblatt":
            rows.setdefault((x > 10.5, round(y, 1)), []).append((x, t))
    tasks = [" ".join(t for _, t in sorted(rows[key])) for key in sorted(rows)]
    print("\t".join([name, kind, solution, ";".join(tasks)]))
