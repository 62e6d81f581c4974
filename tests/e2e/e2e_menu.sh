#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a person uses it, on a real X server with no window manager: the menu
# appears, "Demonstrálás" opens the Bernoulli window, "Másik törvény" returns to the menu,
# closing the menu ends the program; "Kilépés" in a law window ends it too.
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
e2e_start_x

e2e_start_program "$program"
menu=$(e2e_wait_window "Mirtova")
eval "$(xdotool getwindowgeometry --shell "$menu")"
[ "$WIDTH" = 385 ] && [ "$HEIGHT" = 334 ] || e2e_fail "menu is ${WIDTH}x${HEIGHT}"
[ $((X + WIDTH / 2)) -ge 682 ] && [ $((X + WIDTH / 2)) -le 684 ] || e2e_fail "menu not centred (x $X)"

# "Demonstrálás" with the first law checked, as at start.
e2e_click "$menu" 73 308
law=$(e2e_wait_window "Bernoulli-féle nagy számok törvénye")
eval "$(xdotool getwindowgeometry --shell "$law")"
[ "$WIDTH" = 1366 ] && [ "$HEIGHT" = 768 ] || e2e_fail "law window is ${WIDTH}x${HEIGHT}, not the screen"
# "Másik törvény" (left 608 in the bottom row at H - 30) returns to the menu.
e2e_click "$law" 665 750
e2e_wait_gone "Bernoulli-féle nagy számok törvénye"

# Closing the menu ends the program at once.
e2e_close_window "$menu"
e2e_wait_exit
[ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE after closing the menu"

# Again, and leave through "Kilépés" (left 728) in the law window.
e2e_start_program "$program"
menu=$(e2e_wait_window "Mirtova")
e2e_click "$menu" 73 308
law=$(e2e_wait_window "Bernoulli-féle nagy számok törvénye")
e2e_click "$law" 785 750
e2e_wait_exit
[ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE after Kilépés"
echo "PASS"
