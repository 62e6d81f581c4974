#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program from the keyboard alone: a law chosen in the menu with the arrow keys and opened,
# set up in its dialog, a slowed-down run started, paused, stepped and finished, the picture's
# menu opened from the keyboard and the picture's description copied from it, the program left
# with "Kilépés". No mouse event: the window system's focus is given to the menu as a window
# manager gives it to a new window. On every screenshot the focus shows: the ring, two pixels of
# its colour all round the control that has it, or round the menu's entry the keys reached.
# Usage: e2e_keyboard.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
ring_check="$(dirname "$0")/focus_ring.py"
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
export HOME="$work/home"
mkdir -p "$HOME"
e2e_start_x

keys() { for k in "$@"; do xdotool key "$k"; done; }

# Waits up to 10 s for a focus ring whose box (x, y, w, h: left, top, width, height) meets the
# awk condition $2 on the screen, which screenshot $1 then shows; the box is left in ring. A
# button's or field's ring stands one pixel inside its edge.
shots=0
ring=""
e2e_ring() {
    local found="" until=$((SECONDS + 10))
    shots=$((shots + 1))
    while [ "$SECONDS" -le "$until" ]; do
        import -window root -depth 8 "$work/$shots-$1.ppm" 2>/dev/null
        found=$(python3 "$ring_check" <"$work/$shots-$1.ppm" 2>/dev/null)
        ring=$(awk "{ x = \$1; y = \$2; w = \$3; h = \$4 } $2 { print; exit }" <<<"$found")
        [ -n "$ring" ] && return 0
        sleep 0.2
    done
    e2e_fail "$1: no focus ring where $2 (rings: ${found:-none})"
}

e2e_start_program "$program" --seed 12345
menu=$(e2e_wait_window "Mirtova")
xdotool windowfocus --sync "$menu"

# The menu opens with its first law's radio button ringed; three down is the Galton board.
e2e_ring menu-opened 'h == 20'
read -r _ first_top _ _ <<<"$ring"
keys Down Down Down
e2e_ring galton-chosen "h == 20 && y == $((first_top + 96))"
keys Tab
e2e_ring demonstrate 'w == 113 && h == 23'
keys Return

# The law window opens with "Beállítás" ringed; its dialog with its first field.
law=$(e2e_wait_window "Bolyongás")
beallitas='w == 113 && h == 23 && x == 9 && y == 739'
e2e_ring law-opened "$beallitas"
keys Return
e2e_ring settings-dialog 'w == 63 && h == 23 && y < 700'
keys Return # "Ábrázolás", the dialog's default button
e2e_ring set-up "$beallitas"

# k = 20 (Shift+Tab from the first button reaches the k field, the row's last control), at two
# steps a second.
k_field='w == 63 && h == 23 && x == 662 && y == 739'
repeat='w == 113 && h == 23 && x == 131 && y == 739'
keys shift+Tab
e2e_ring k-field "$k_field"
keys ctrl+a
xdotool type 20
keys Tab Tab
e2e_ring repeat-button "$repeat"
keys F7 F7 F7 F7 F7 F7
before=$(e2e_shot)
keys Return
e2e_wait_change "$before" || e2e_fail "the run did not start"
# "k darab sorozat" keeps the focus during the run.
e2e_ring running "$repeat"
keys F5
sleep 0.3
e2e_holds_for 1.2 || e2e_fail "the pause does not hold the run"
e2e_ring paused "$repeat"
held=$(e2e_shot)
keys F6
e2e_wait_change "$held" 2 || e2e_fail "one step drew nothing"
keys F5 F8 F8 F8 F8 F8 F8
e2e_wait_still "$law"
e2e_ring run-ended "$repeat"

# The picture's menu from the keyboard: its first entry, then its third, which copies the
# description.
keys shift+F10 Down
e2e_ring menu-entry-1 'w > 150 && y < 700'
read -r _ entry_top _ _ <<<"$ring"
keys Down Down
e2e_ring menu-entry-3 "w > 150 && y > $entry_top && y < 700"
keys Return
for _ in $(seq 40); do
    xclip -o -selection clipboard -t UTF8_STRING >"$work/description.txt" 2>/dev/null &&
        grep -q "20 bolyongás" "$work/description.txt" && break
    sleep 0.25
done
grep -q "^Bolyongás, p = .*20 bolyongás" "$work/description.txt" ||
    e2e_fail "no description of 20 walks on the clipboard: $(cat "$work/description.txt")"
e2e_ring after-copy "$repeat"

# "Kilépés", three further along the row, past "Eloszlás" and "Másik törvény".
keys Tab Tab Tab
e2e_ring exit-button 'w == 113 && h == 23 && x == 497 && y == 739'
keys Return
e2e_wait_exit
[ "$E2E_CODE" -eq 0 ] || e2e_fail "the program ended with $E2E_CODE"
rm -rf "$work"
echo "PASS: a law chosen, set up, run, paused and stepped, its description copied and the program left from the keyboard; the focus ring on every screenshot"
