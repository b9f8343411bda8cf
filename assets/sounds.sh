#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the program's two sounds from nothing but sox's synthesiser:
#   sounds/RICHTIG.wav  a short bright chime (two bell strokes, a fifth apart),
#                       Microsoft ADPCM 4 bit, mono, 11025 Hz, about 0.49 s
#   sounds/FALSCH.wav   a soft low buzz (two slightly detuned saw tones, filtered),
#                       unsigned 8 bit PCM, mono, 22050 Hz, about 0.84 s
# Run it again after changing a recipe and commit the .wav files with it.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One bell stroke: a fundamental and an inharmonic partial that dies away faster than it.
# $1 output, $2 fundamental in Hz, $3 length in s
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

bell() {
    local f=$2 len=$3
    sox -n -r 44100 -c 1 "$work/p1.wav" synth "$len" sine "$f" fade t 0.004 "$len" "$len" vol 0.55
    sox -n -r 44100 -c 1 "$work/p2.wav" synth "$(calc "$len * 0.6")" sine "$(calc "$f * 2.76")" \
        fade t 0.002 "$(calc "$len * 0.6")" "$(calc "$len * 0.6")" vol 0.22 pad 0 "$(calc "$len * 0.4")"
    sox -m "$work/p1.wav" "$work/p2.wav" "$1"
}

# RICHTIG: E6 at once, B6 after 80 ms; both ring out within 0.49 s.
bell "$work/e6.wav" 1318.5 0.49
bell "$work/b6.wav" 1975.5 0.41
sox "$work/b6.wav" "$work/b6late.wav" pad 0.08
sox -m "$work/e6.wav" "$work/b6late.wav" "$work/chime.wav" trim 0 0.49
sox "$work/chime.wav" -r 11025 -c 1 -e ms-adpcm -b 4 sounds/RICHTIG.wav \
    highpass 300 gain -n -4 rate -v 11025

# FALSCH: 130 Hz and 127 Hz saw tones beating softly, low-passed, with a gentle start and end.
sox -n -r 44100 -c 1 "$work/s1.wav" synth 0.84 sawtooth 130
sox -n -r 44100 -c 1 "$work/s2.wav" synth 0.84 sawtooth 127
sox -m "$work/s1.wav" "$work/s2.wav" "$work/buzz.wav" \
    lowpass 700 lowpass 900 fade h 0.03 0.84 0.22
sox "$work/buzz.wav" -r 22050 -c 1 -e unsigned-integer -b 8 sounds/FALSCH.wav \
    gain -n -6 rate -v 22050

for f in sounds/RICHTIG.wav sounds/FALSCH.wav; do
    echo "$f: $(soxi -e "$f"), $(soxi -b "$f") bit, $(soxi -c "$f") ch, $(soxi -r "$f") Hz," \
        "$(soxi -D "$f") s, $(stat -c %s "$f") bytes"
done
