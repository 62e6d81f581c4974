#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that are missing. Usage: install-deps.sh run|test
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev libgif-dev fonts-liberation fonts-dejavu-core fontconfig)
if [ "${1:-run}" = test ]; then
    # The test builds' scheduler (Ninja), headless and end-to-end tests, the fuzzer, the sanitizer
    # builds' linker (lld), the PDF text check, the clipboard peer, the menu entry's check, the
    # Debian package (dpkg-shlibdeps, file), the screenshots, the monkey's stacks of a program that stopped answering (gdb), and
    # the accessibility bus the screen-reader tests read the program over (a private session bus,
    # AT-SPI, Python's D-Bus and GLib bindings).
    packages+=(ninja-build clang libclang-rt-14-dev lld xvfb xdotool xclip x11-utils poppler-utils python3 libx11-6
        desktop-file-utils dpkg-dev file imagemagick lintian appstream man-db gdb
        dbus-daemon dbus-bin at-spi2-core python3-dbus python3-gi)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
