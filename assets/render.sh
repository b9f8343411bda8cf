#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the bitmaps of the main window from their SVG sources (needs rsvg-convert from
# librsvg2-bin and ImageMagick). The rendered PNGs are kept in the repository, so the build
# needs no renderer; run this again after changing an SVG.
#
# mask.png: the board on pure yellow (#FFFF00), the colour that is cut out of the window. The
# board's alpha is cut at one half before the yellow goes behind it, so every edge pixel is
# either fully yellow or fully board: a crisp outline with no yellowish fringe.
set -euo pipefail
cd "$(dirname "$0")"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# board WIDTH HEIGHT OUT: the board at one size, as described above.
board() {
    local width=$1 height=$2 out=$3
    rsvg-convert -w "$width" -h "$height" board.svg -o "$tmp/board.png"
    "$convert" "$tmp/board.png" -channel A -threshold 50% +channel \
        -background '#ffff00' -alpha remove -alpha off "$tmp/mask24.png"
    # A palette of 256 colours keeps the picture's look and halves the time to decode it at
    # start-up. Without dithering the yellow stays exactly where it was and nothing else turns
    # yellow; the check below makes sure of that.
    "$convert" "$tmp/mask24.png" -dither None -colors 256 "PNG8:$out"
    for f in "$tmp/mask24.png" "$out"; do
        "$convert" "$f" -fx '(r==1&&g==1&&b==0)?1:0' "$tmp/$(basename "$f").yellow.png"
    done
    local differing
    differing=$("$convert" "$tmp/mask24.png.yellow.png" "$tmp/$(basename "$out").yellow.png" \
        -metric AE -compare -format '%[distortion]' info: 2>/dev/null || true)
    [ "$differing" = 0 ] || { echo "the palette moved the yellow outline of $out ($differing pixels)" >&2; exit 1; }
}

# Every bitmap twice: for screens at the usual density and, as NAME@2x.png, at twice the
# density (scale factor 2), each drawn from the SVG at its own size so edges stay crisp.
board 640 480 mask.png
board 1280 960 mask@2x.png

# The two task pictures and the button glyphs, with transparent backgrounds.
for picture in question ant; do
    rsvg-convert -w 80 -h 100 "$picture.svg" -o "$picture.png"
    rsvg-convert -w 160 -h 200 "$picture.svg" -o "$picture@2x.png"
done
for glyph in glyph-options glyph-learning-state glyph-info glyph-close glyph-tasktype glyph-help glyph-enter \
    glyph-next; do
    rsvg-convert -w 24 -h 24 "$glyph.svg" -o "$glyph.png"
    rsvg-convert -w 48 -h 48 "$glyph.svg" -o "$glyph@2x.png"
done
