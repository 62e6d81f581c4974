#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Galton board run in the lecture hall: k = 20 at 2 steps a second (F7 six times) goes on ball
# by ball; F5 holds it, F6 adds a ball and holds it again; F5 and full speed (F8) finish it; the
# saved picture equals the same run at full speed with the same seed. Escape stops a slow run.
# Usage: e2e_pace.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
e2e_start_x

keys() { for k in "$@"; do xdotool key "$k"; done; }

# Opens the Galton board with seed 12345, sets it up with the dialog's defaults and k = 20.
open_galton() {
    export HOME="$work/home-$1"
    mkdir -p "$HOME"
    e2e_start_program "$program" --seed 12345
    local menu
    menu=$(e2e_wait_window "Mirtova")
    e2e_click "$menu" 30 114 # "Bolyongás (Galton-deszka)"
    e2e_click "$menu" 73 308 # "Demonstrálás"
    law=$(e2e_wait_window "Bolyongás")
    dialog=$(e2e_open_settings "$law") # "Beállítás"
    e2e_plot "$dialog" # "Ábrázolás"
    e2e_click "$law" 690 750 # the k field
    xdotool key ctrl+a type 20
}

# At full speed.
open_galton fast
e2e_click "$law" 185 750 # "k darab sorozat"
e2e_wait_still
e2e_save_picture "$work/fast.png"
kill "$E2E_APP"
wait "$E2E_APP" 2>/dev/null

# At 2 steps a second, paused, one step, resumed.
open_galton slow
keys F7 F7 F7 F7 F7 F7
before=$(e2e_shot)
e2e_click "$law" 185 750
e2e_wait_change "$before" || e2e_fail "the slow run did not start"
! e2e_holds_for 1.1 || e2e_fail "the slow run does not go on"
xdotool key F5
sleep 0.3
e2e_holds_for 1.2 || e2e_fail "the pause does not hold the run"
held=$(e2e_shot)
xdotool key F6
e2e_wait_change "$held" 2 || e2e_fail "one step drew nothing"
e2e_holds_for 1.2 || e2e_fail "the run goes on after one step"
keys F5 F8 F8 F8 F8 F8 F8 # resumed, then back to full speed
e2e_wait_still
e2e_save_picture "$work/slow.png"

# Escape stops a slow run (it is not paused: the picture would change every half second).
keys F7 F7 F7 F7 F7 F7
before=$(e2e_shot)
e2e_click "$law" 185 750
e2e_wait_change "$before" || e2e_fail "the second slow run did not start"
xdotool key Escape
sleep 0.3
e2e_holds_for 1.2 || e2e_fail "Escape did not stop the slow run"
kill "$E2E_APP"
wait "$E2E_APP" 2>/dev/null

convert "$work/fast.png" rgb:"$work/fast.raw" && convert "$work/slow.png" rgb:"$work/slow.raw" ||
    e2e_fail "the saved pictures do not read"
cmp -s "$work/fast.raw" "$work/slow.raw" ||
    e2e_fail "the run at 2 steps a second, paused and stepped, drew another picture"
rm -rf "$work"
echo "PASS: slow, paused, one step and Escape; the same picture as at full speed"
