#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in English as a student uses it: `mirtova --lang en` shows the menu and a law window
# in English, a Bernoulli setup and run draws, and a normal sample goes onto the clipboard with
# English headers and the decimal point; the same seed in Hungarian gives the same values with
# the decimal comma.
# Usage: e2e_english.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
e2e_start_x

# One run in language $1 with the same clicks: a Bernoulli setup and run in the window titled
# $3, then a normal sample from the window titled $4; the report in $work/$1.txt, whose sample
# section starts with the line $2.
run_once() {
    local lang=$1 header=$2 title=$3 sampleTitle=$4
    export HOME="$work/home-$lang" XDG_CONFIG_HOME="$work/config-$lang"
    mkdir -p "$HOME"
    e2e_start_program "$program" --lang "$lang" --seed 12345
    local menu law sample
    menu=$(e2e_wait_window "Mirtova")
    e2e_click "$menu" 73 308 # "Demonstrate": the Bernoulli law, checked at start
    law=$(e2e_wait_window "$title")
    dialog=$(e2e_open_settings "$law") # "Settings"
    e2e_plot "$dialog" # "Plot" with the dialog's defaults
    e2e_click "$law" 425 750 # "k sample paths"
    e2e_wait_still "$law"
    [ "$(e2e_count_colour 'rgb(255,0,0)')" -gt 500 ] || e2e_fail "the $lang Bernoulli window drew no trajectories"
    e2e_click "$law" 665 750 # "Other law"
    e2e_wait_gone "$title"
    e2e_click "$menu" 193 308 # "Samples"
    sample=$(e2e_wait_window "$sampleTitle")
    e2e_click "$sample" 80 404 # "normal", ten elements
    e2e_clipboard_report "$work/$lang.txt" "$header"
    kill "$E2E_APP"
    wait "$E2E_APP" 2>/dev/null
}

run_once en 'sample:' "Bernoulli's law of large numbers" Samples
run_once hu 'minta:' "Bernoulli-féle nagy számok törvénye" Mintagenerálás

values() { sed -n "/^$1\$/,\$p" "$2" | tail -n +2; }
values 'sample:' "$work/en.txt" >"$work/en.values"
values 'minta:' "$work/hu.txt" >"$work/hu.values"
[ "$(grep -c '[0-9]' "$work/en.values")" -ge 10 ] || e2e_fail "the English report has no values"
! grep -q '[0-9],[0-9]' "$work/en.values" || e2e_fail "a decimal comma in the English report"
tr ',' '.' <"$work/hu.values" | cmp -s - "$work/en.values" || {
    diff <(tr ',' '.' <"$work/hu.values") "$work/en.values" >&2
    e2e_fail "the English report's values differ from the Hungarian ones"
}
! grep -q '[áéíóöőúüű]' "$work/en.txt" || e2e_fail "Hungarian text in the English report"
rm -rf "$work"
echo "PASS: English menu, law window and report; the same values as in Hungarian"
