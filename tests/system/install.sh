#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Numerilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and validates what desktops read: the desktop entry, the
# AppStream metainfo, the icons; then builds the Debian package and looks into it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${NUMERILO_BUILD:-$PWD/build} # the build tree to check (CTest sets it)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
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
if [ -x "$build/numerilo-soundcheck" ]; then
    cp "$build/numerilo-soundcheck" "$root/bin/"
    QT_QPA_PLATFORM=offscreen timeout 60 "$root/bin/numerilo-soundcheck" richtig \
        >/dev/null 2>"$stage/soundcheck.err" || true
    rm "$root/bin/numerilo-soundcheck"
    ! grep -q 'no sound' "$stage/soundcheck.err" ||
        fail "the installed sound module is not found: $(cat "$stage/soundcheck.err")"
fi

# The Debian package holds the same files and names its dependencies.
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack"
deb=$(ls "$build"/numerilo_*.deb | head -n 1)
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/numerilo$' <<<"$contents" || fail "package lacks /usr/bin/numerilo"
for module in numerilo-sound numerilo-print; do
    grep -q "/numerilo/$module.so\$" <<<"$contents" || fail "package lacks $module.so"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libsndfile1 fonts-liberation qt6-qpa-plugins; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep ($depends)"
done
echo "install: all checks passed"
