# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads task lines "a S b = c" on stdin and checks that each result is right."""
import sys

for line in sys.stdin:
    a, sign, b, eq, c = line.split()
    a, b, c = int(a), int(b), int(c)
    assert eq == "=", line
    ok = {"+": a + b == c, "-": a - b == c and c > 0, "\u2022": a * b == c,
          ":": b > 0 and c * b == a}[sign]
    assert ok, line
