#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as a school installs it: build the .deb from the build folder, install it with
# apt-get, start the installed program on a private X server and check that the menu has its
# icon, that F1 hands the desktop the installed description's address, and that Ctrl+C in a
# law window puts a PNG of the picture on the clipboard for another program. The package is
# removed again at the end (unless it was installed before).
# Usage: e2e_package.sh <build folder>
. "$(dirname "$0")/lib.sh"
build=$1
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: installing the package needs root"
    exit 77
fi
work=$(mktemp -d)
installed_before=$(dpkg-query -W -f='${Status}' mirtova 2>/dev/null | grep -c "install ok installed")
finish() {
    e2e_cleanup
    [ "$installed_before" = 0 ] && dpkg -r mirtova >/dev/null 2>&1
    rm -rf "$work"
}
trap finish EXIT

# The package, made in a folder of its own.
(cd "$build" && cpack -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; e2e_fail "cpack failed"; }
deb=$(ls "$work"/pkg/mirtova_*.deb) || e2e_fail "no package made"
# Debian's own checks: no error and no warning (information lines are allowed).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; e2e_fail "lintian reports errors or warnings"; }
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=60 "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; e2e_fail "apt-get install failed"; }
for f in /usr/bin/mirtova /usr/share/mirtova/leiras.pdf /usr/share/mirtova/description.pdf \
    /usr/share/applications/mirtova.desktop \
    /usr/share/icons/hicolor/scalable/apps/mirtova.svg /usr/share/icons/hicolor/48x48/apps/mirtova.png; do
    [ -f "$f" ] || e2e_fail "$f not installed"
done
[ "$(/usr/bin/mirtova --version)" = "Mirtova 1.0" ] || e2e_fail "--version: $(/usr/bin/mirtova --version)"
# Software centres read the AppStream entry and the menu entry, in both languages.
appstreamcli validate --pedantic --no-net /usr/share/metainfo/org.example.mirtova.metainfo.xml \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; e2e_fail "AppStream entry refused"; }
desktop-file-validate /usr/share/applications/mirtova.desktop >"$work/desktop.log" 2>&1 ||
    { cat "$work/desktop.log"; e2e_fail "menu entry refused"; }
for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[en\]=" /usr/share/applications/mirtova.desktop || e2e_fail "no $key[en] in the menu entry"
done
# Each screenshot the entry names, in English and in Hungarian, is one of the source tree's.
shots=$(grep -o '<image[^>]*>[^<]*' /usr/share/metainfo/org.example.mirtova.metainfo.xml)
[ "$(grep -c 'xml:lang="hu"' <<<"$shots")" -ge 1 ] || e2e_fail "no Hungarian screenshot"
[ "$(grep -vc 'xml:lang=' <<<"$shots")" -ge 1 ] || e2e_fail "no English screenshot"
for shot in $(sed 's/.*>//' <<<"$shots"); do
    [ -f "$(dirname "$0")/../../app/desktop/screenshots/$(basename "$shot")" ] ||
        e2e_fail "screenshot $shot is not in app/desktop/screenshots"
done
grep -q "Hungarian" /usr/share/metainfo/org.example.mirtova.metainfo.xml &&
    grep -q "English" /usr/share/metainfo/org.example.mirtova.metainfo.xml ||
    e2e_fail "the AppStream description does not tell both languages"
# "man mirtova" shows the English page, and the Hungarian one under a Hungarian locale.
[ -f /usr/share/man/man1/mirtova.1.gz ] && [ -f /usr/share/man/hu/man1/mirtova.1.gz ] ||
    e2e_fail "a manual page is not installed"
LANG=C.UTF-8 MANWIDTH=80 man mirtova 2>"$work/man.err" | grep -q "mirtova \[options\]" ||
    { cat "$work/man.err"; e2e_fail "man mirtova does not show the English page"; }
LANG=C.UTF-8 MANWIDTH=80 man -L hu mirtova 2>"$work/man.err" | grep -q "mirtova \[kapcsolók\]" ||
    { cat "$work/man.err"; e2e_fail "man -L hu mirtova does not show the Hungarian page"; }
# Every option --help lists is on both manual pages.
for option in $(/usr/bin/mirtova --help | grep -oE '^ +(-[a-z], )?--[a-z]+' | grep -oE -- '--[a-z]+'); do
    for lang in en hu; do
        LANG=C.UTF-8 man -L $lang mirtova 2>/dev/null | grep -q -- "$option" ||
            e2e_fail "$option is not on the $lang manual page"
    done
done

# The desktop's opener is a stub that writes down the address it is handed.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset BROWSER
export XDG_RUNTIME_DIR="$work/run" && mkdir -m 700 "$XDG_RUNTIME_DIR"
e2e_start_x
e2e_start_program /usr/bin/mirtova

menu=$(e2e_wait_window "Mirtova")
xprop -id "$menu" _NET_WM_ICON | grep -q "Icon (64 x 64)" || e2e_fail "the menu has no icon"

# F1 in the menu: the installed PDF's address goes to the desktop.
xdotool windowfocus --sync "$menu" key F1
want="file:///usr/share/mirtova/leiras.pdf"
for _ in $(seq 50); do grep -qx "$want" "$work/opened" 2>/dev/null && break; sleep 0.1; done
grep -qx "$want" "$work/opened" 2>/dev/null || e2e_fail "F1 handed '$(cat "$work/opened" 2>/dev/null)'"

# Ctrl+C in the Bernoulli window ("Demonstrálás" with the first law checked, as at start).
e2e_click "$menu" 73 308
law=$(e2e_wait_window "Bernoulli-féle nagy számok törvénye")
eval "$(xdotool getwindowgeometry --shell "$law")"
xdotool windowfocus --sync "$law" key ctrl+c
for _ in $(seq 50); do
    xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "image/png" && break
    sleep 0.1
done
xclip -o -selection clipboard -t image/png >"$work/picture.png" 2>/dev/null ||
    e2e_fail "no PNG on the clipboard"
# Decoded by another program: the picture is the window above its bottom row.
size=$(python3 - "$work/picture.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w, h = 8, b"", 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
assert len(raw) == h * (1 + w * channels * depth // 8), "pixel data does not match the size"
print(f"{w}x{h}")
PY
) || e2e_fail "the clipboard's PNG does not decode"
[ "$size" = "${WIDTH}x$((HEIGHT - 30))" ] || e2e_fail "picture is $size, window ${WIDTH}x${HEIGHT}"

# "Kilépés" (left 728 in the bottom row) ends the program.
e2e_click "$law" 785 750
e2e_wait_exit
[ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE"
echo "PASS"
