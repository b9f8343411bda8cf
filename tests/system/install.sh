#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and validates what desktops read: the desktop entry, the
# AppStream metainfo, the icons; the manual pages and the documentation; the programs' German
# --help and --version. Then builds the Debian package, looks into it and has lintian check it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
source tests/system/lib/session.sh
stage=$(mktemp -d)
private_runtime
trap 'rm -rf "$stage" "$XDG_RUNTIME_DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
for f in bin/numerilo bin/numerilo-aufgaben share/applications/de.numerilo.Numerilo.desktop \
    share/metainfo/de.numerilo.Numerilo.metainfo.xml; do
    [ -e "$root/$f" ] || fail "missing $f"
done
desktop-file-validate "$root/share/applications/de.numerilo.Numerilo.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/de.numerilo.Numerilo.metainfo.xml" \
    || fail "metainfo"
if [ -e assets/numerilo.svg ]; then
    [ -e "$root/share/icons/hicolor/scalable/apps/de.numerilo.Numerilo.svg" ] || fail "svg icon"
    for size in 16 32 48 128 256; do
        png="$root/share/icons/hicolor/${size}x${size}/apps/de.numerilo.Numerilo.png"
        [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "icon $size"
    done
fi

# The modules for sound and printing lie in the program's private library folder, where the
# installed program finds them: a sound player placed beside it loads the sound module from
# there (it reports "no sound" only when it finds none; no audio device is needed for that).
modules=$(cd "$root" && find lib* -path '*/numerilo/numerilo-sound.so' | head -n 1)
[ -n "$modules" ] || fail "no numerilo-sound.so in a private library folder"
[ -e "$root/$(dirname "$modules")/numerilo-print.so" ] || fail "no numerilo-print.so beside it"
# So does the soft board of a composing desktop, which the program maps from there.
[ -s "$root/$(dirname "$modules")/numerilo-board-soft.pixels" ] ||
    fail "no numerilo-board-soft.pixels beside the modules"
if [ -x "$build/numerilo-soundcheck" ]; then
    cp "$build/numerilo-soundcheck" "$root/bin/"
    QT_QPA_PLATFORM=offscreen timeout 60 "$root/bin/numerilo-soundcheck" richtig \
        >/dev/null 2>"$stage/soundcheck.err" || true
    rm "$root/bin/numerilo-soundcheck"
    ! grep -q 'no sound' "$stage/soundcheck.err" ||
        fail "the installed sound module is not found: $(cat "$stage/soundcheck.err")"
fi

# The metainfo's screenshots are files the project keeps (published under the homepage).
while IFS= read -r image; do
    [ -f "docs/screenshots/${image##*/}" ] || fail "metainfo screenshot $image is not in docs/screenshots"
done < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' assets/de.numerilo.Numerilo.metainfo.xml)

# A manual page for every program, in English in the standard folders and in German under de/
# (man -L de), that man renders without a warning.
pages=(man6/numerilo.6 man1/numerilo-aufgaben.1 man1/numerilo-aufgabenblatt.1
    man1/numerilo-lernstand.1 man8/numerilo-kennwort.8)
for page in "${pages[@]}"; do
    for language in en de; do
        if [ "$language" = de ]; then
            file="$root/share/man/de/$page.gz" heading=BEZEICHNUNG
        else
            file="$root/share/man/$page.gz" heading=NAME
        fi
        [ -f "$file" ] || fail "missing manual page $file"
        name=${page#*/}
        name=${name%.*}
        warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) ||
            fail "man -l $file"
        [ -z "$warnings" ] || fail "man warns about $file: $warnings"
        text=$(MANWIDTH=80 man -l "$file" 2>/dev/null)
        grep -q "^$heading" <<<"$text" || fail "$file is not rendered in its language"
        grep -q "^       $name - " <<<"$text" || fail "$file does not name $name"
    done
done
for f in copyright changelog.gz README.md; do
    [ -s "$root/share/doc/numerilo/$f" ] || fail "missing /usr/share/doc/numerilo/$f"
done
# Installed programs search no folder of their own for libraries.
for f in "$root"/bin/*; do
    if readelf -d "$f" | grep -Eq '\((RPATH|RUNPATH)\)'; then fail "$f has a RUNPATH"; fi
done

# --help and --version answer without a screen; Qt's own texts in them are German in a German or
# C locale, English in an English one.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
english='Usage:|Options:|Arguments:|Displays |Unknown option'
for program in numerilo numerilo-aufgaben numerilo-aufgabenblatt; do
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/$program" --help 2>/dev/null) ||
        fail "$program --help exited $?"
    grep -q "^Aufruf: .*$program \[Optionen\]" <<<"$help" || fail "$program --help: $help"
    grep -q "^Optionen:" <<<"$help" || fail "$program --help has no Optionen"
    grep -Eq "$english" <<<"$help" && fail "$program --help is partly English: $help"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/$program" --version 2>/dev/null) ||
        fail "$program --version exited $?"
    [ "$out" = "$program $version" ] || fail "$program --version: $out"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/$program" --help --farbe 2>&1) &&
        fail "$program takes an unknown option"
    grep -q "Unbekannte Option" <<<"$out" || fail "$program: an unknown option is not told in German"
done
# (its status is left to the tool: the text is what is checked here)
help=$(env -u DISPLAY "$build/numerilo-kennwort" --help 2>&1 </dev/null) || true
grep -q "^Aufruf: " <<<"$help" || fail "numerilo-kennwort --help: $help"
grep -Eq "$english" <<<"$help" && fail "numerilo-kennwort --help is partly English: $help"
for program in numerilo numerilo-aufgabenblatt numerilo-kennwort; do
    help=$(env -u DISPLAY LANG=en_GB.UTF-8 "$build/$program" --help 2>&1 </dev/null) || true
    grep -q "^Usage: .*$program \[options\]" <<<"$help" || fail "$program --help in English: $help"
    grep -Eq "Aufruf|Optionen|Zeige|Gibt|Schreibt|Liest" <<<"$help" &&
        fail "$program --help in English is partly German: $help"
done

# The Debian package: the same files, its dependencies, stripped programs, under 4 MiB, and
# lintian finds no error and no warning (its notes are printed).
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack"
deb=$(ls "$build"/numerilo_*.deb | head -n 1)
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/numerilo usr/bin/numerilo-kennwort usr/share/doc/numerilo/copyright \
    usr/share/doc/numerilo/changelog.gz "${pages[@]/#/usr/share/man/}"; do
    grep -q "\./${f%.gz}\(\.gz\)\?\$" <<<"$contents" || fail "package lacks /$f"
done
for module in numerilo-sound numerilo-print; do
    grep -q "/numerilo/$module.so\$" <<<"$contents" || fail "package lacks $module.so"
done
grep -q "/numerilo/numerilo-board-soft.pixels\$" <<<"$contents" ||
    fail "package lacks numerilo-board-soft.pixels"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 fonts-liberation qt6-qpa-plugins; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep ($depends)"
done
# On a Wayland session Qt's Wayland plugin makes the window a native one.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "package does not recommend qt6-wayland"
# The program speaks to the sound server itself: no client library of the server, no codec or
# multimedia library is needed.
for dep in libpulse0 libsndfile1 libqt6multimedia6; do
    grep -q "$dep" <<<"$depends" && fail "package depends on $dep ($depends)"
done
size=$(stat -c %s "$deb")
[ "$size" -lt $((4 * 1024 * 1024)) ] || fail "package has $size bytes, 4 MiB at most"
dpkg-deb -x "$deb" "$stage/deb"
for f in "$stage"/deb/usr/bin/*; do
    if readelf -S "$f" | grep -Eq ' \.(symtab|debug_info) '; then fail "$f is not stripped"; fi
done
command -v lintian >/dev/null || fail "lintian is not installed"
status=0
lintian_out=$(lintian -I -E --pedantic --color never --fail-on error,warning "$deb" 2>&1) ||
    status=$?
echo "$lintian_out"
[ $status -eq 0 ] || fail "lintian exited $status"
grep -Eq '^(E|W): ' <<<"$lintian_out" && fail "lintian reports errors or warnings"
grep -q 'hardening-' <<<"$lintian_out" && fail "lintian misses hardening"
echo "install: all checks passed"
