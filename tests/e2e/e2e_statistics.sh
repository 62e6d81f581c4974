#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The statistics window from the menu: a Cauchy setup, a batch of 2^31 - 1 elements stopped by
# Escape with the red curve and the sample size on show, then "Kilépés" in the middle of a batch
# of twenty million ends the program when the batch is complete.
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
e2e_start_x

# Waits up to 10 s for more than $3 pixels of colour $1 in the rectangle $2.
wait_colour() {
    for _ in $(seq 20); do
        [ "$(e2e_count_colour "$1" "$2")" -gt "$3" ] && return 0
        sleep 0.25
    done
    return 1
}

e2e_start_program "$program"
menu=$(e2e_wait_window "Mirtova")
e2e_click "$menu" 30 274 # "A matematikai statisztika alaptörvénye"
e2e_click "$menu" 73 308 # "Demonstrálás"
law=$(e2e_wait_window "A matematikai statisztika alaptörvénye")
dialog=$(e2e_open_settings "$law") # "Beállítás"
xdotool mousemove --sync 565 401 click 1 # the Cauchy radio button of the centred dialog
e2e_plot "$dialog" # "Ábrázolás"
wait_colour 'rgb(0,0,255)' 1300x660+20+60 1000 || e2e_fail "no blue curve"
e2e_click "$law" 565 750
xdotool key ctrl+a type 2147483647
e2e_click "$law" 185 750 # "k új mintaelem"
sleep 1 # the batch runs for a while
xdotool key Escape
wait_colour 'rgb(255,0,0)' 1300x660+20+60 1000 || e2e_fail "no red curve after Escape"
[ "$(e2e_count_colour 'rgb(0,0,0)' 230x25+616+738)" -gt 100 ] || e2e_fail "no sample size shown"

e2e_click "$law" 565 750
xdotool key ctrl+a type 20000000
e2e_click "$law" 185 750 # a batch of some seconds
sleep 1
e2e_click "$law" 428 750 # "Kilépés"
# The batch ends first; on a busy machine that takes a while.
e2e_wait_exit 90
[ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE after Kilépés during a batch"
echo "PASS"
