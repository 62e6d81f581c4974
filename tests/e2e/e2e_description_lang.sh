#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 opens the description of the program's language: on a private X server, the program as
# built (its PDFs beside it in the build tree) is started once in the default language and once
# with --lang en; each time F1 in the main menu must hand the desktop that language's PDF.
# Usage: e2e_description_lang.sh <program>
. "$(dirname "$0")/lib.sh"
program=$(readlink -f "$1")
dir=$(dirname "$program")
for pdf in leiras.pdf description.pdf; do
    [ -f "$dir/$pdf" ] || e2e_fail "$dir/$pdf is not built"
done
work=$(mktemp -d)
finish() { e2e_cleanup; rm -rf "$work"; }
trap finish EXIT

# The desktop's opener is a stub that writes down the address it is handed.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset BROWSER
export XDG_RUNTIME_DIR="$work/run" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# A settings folder of its own, so a language remembered from another run cannot interfere.
export XDG_CONFIG_HOME="$work/config"
e2e_start_x

# Presses F1 in the menu of a program started with "$@" and checks the one address handed over.
check_f1() {
    local want=$1
    shift
    rm -f "$work/opened"
    e2e_start_program "$program" "$@"
    local menu
    menu=$(e2e_wait_window "Mirtova")
    xdotool windowfocus --sync "$menu" key F1
    for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
    sleep 0.3
    [ "$(cat "$work/opened" 2>/dev/null)" = "$want" ] ||
        e2e_fail "with '$*' F1 handed '$(cat "$work/opened" 2>/dev/null)', not '$want'"
    e2e_close_window "$menu"
    e2e_wait_exit
    [ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE with '$*'"
}

check_f1 "file://$dir/leiras.pdf"
check_f1 "file://$dir/description.pdf" --lang en
check_f1 "file://$dir/leiras.pdf" --lang hu
echo "PASS"
