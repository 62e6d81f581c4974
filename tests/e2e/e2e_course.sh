#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course chart on the screen: F3 in the Buffon window shows it under the counters, the
# needles dropped then draw their course in it (the red line over the pale band), and F3 again
# takes it away.
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
e2e_start_x

# The chart at 1366 x 768: a fifth of the width, under the four counters (5 … 105).
chart=273x163+8+113
band='rgb(208,222,255)'

e2e_start_program "$program" --seed 2024
menu=$(e2e_wait_window "Mirtova")
e2e_click "$menu" 30 242 # "Buffon-féle tűprobléma"
e2e_click "$menu" 73 308 # "Demonstrálás"
law=$(e2e_wait_window "Buffon-féle tűprobléma")
xdotool key F3
e2e_click "$law" 440 750
xdotool key ctrl+a type 5000
e2e_click "$law" 65 750 # "Tű leejtése k-szor"
sleep 1
e2e_wait_still
red=$(e2e_count_colour 'rgb(255,0,0)' "$chart")
pale=$(e2e_count_colour "$band" "$chart")
[ "$red" -gt 100 ] || e2e_fail "no course in the chart ($red red pixels)"
[ "$pale" -gt 100 ] || e2e_fail "no band in the chart ($pale pixels)"
xdotool key F3
sleep 0.5
e2e_wait_still
[ "$(e2e_count_colour "$band" "$chart")" = 0 ] || e2e_fail "the chart is still shown after F3"
echo "PASS"
