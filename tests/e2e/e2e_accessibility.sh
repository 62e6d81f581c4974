#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the real program, read over the accessibility bus: the Galton
# board opened, set up and run by keys alone (k = 100, the readout on), then the tree holds the
# series count, each readout line with its number and the picture's description with the number
# of walks, and the run said it started and ended, once each. A second, slow run paused (F5),
# stepped (F6) and stopped (Escape) says each of these once, in order.
# Run inside a11y_session.sh. Usage: e2e_accessibility.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$@"; }
tab=$'\t'
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work HOME=$work

# Listens for the objects shown (a run's news among them) from now on.
news=$work/news
atspi listen "$news" &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -e "$news" ] && break; sleep 0.1; done
[ -e "$news" ] || e2e_fail "cannot listen on the accessibility bus"

# Waits up to 20 s for the run's news $1 to have been said $2 times (1 unless given).
wait_news() {
    for _ in $(seq 200); do
        [ "$(grep -cxF "notification$tab$1" "$news")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    cat "$news" >&2
    e2e_fail "no notification '$1'"
}

e2e_start_program "$program" --lang en --seed 12345
menu=$(e2e_wait_window "Mirtova")
xdotool windowfocus --sync "$menu"
xdotool key Down Down Down Tab Return # "Random walk (Galton board)", "Demonstrate"
law=$(e2e_wait_window "Random walk")
xdotool key Return # "Settings", where the focus stands at the opening
dialog=$(e2e_wait_window "Distribution of the number")
e2e_plot "$dialog" # Enter: "Plot"
xdotool windowfocus --sync "$law"
xdotool key shift+Tab ctrl+a # into the k field, before the row's first button
xdotool type 100
xdotool key F2 Tab Tab Return # the readout; "k series"
wait_news "The run has ended."

tree=$work/tree
atspi tree Mirtova >"$tree" || e2e_fail "the program is not on the accessibility bus"
has() { grep -qP "$1" "$tree" || { cat "$tree" >&2; e2e_fail "not in the tree: $2"; }; }
number='-?[0-9]+(\.[0-9]+)?'
has "^\d+\tlabel\tSeries of trials: 100\t" "the series count"
# The readout, its lines in its description (line breaks written as \n).
has "\tReadout\tSeries: 100\\\\nMean final position: $number \(theoretical: 0\)\\\\nStd\. deviation of final positions: $number \(theoretical: 14\.14\)$" \
    "each readout line with its number"
has "\tPicture\tRandom walk, p = 0\.5, n = 200: walks so far: 100; final positions from $number to $number, mean $number; the last walk ends at $number\.$" \
    "the picture's description with the number of walks"
[ "$(grep -c "^notification$tab" "$news")" = 2 ] && grep -qxF "notification${tab}The run has started." "$news" ||
    { cat "$news" >&2; e2e_fail "the run's news, once each: started, ended"; }

# Slowly (10 steps a second), paused, one step, stopped: each said once, in order.
: >"$news"
xdotool key F7 F7 F7 F7 Return # "k series" again, where the focus went back to
wait_news "The run has started."
xdotool key F5
wait_news "The run is paused."
xdotool key F6
wait_news "The run takes one step."
xdotool key Escape
wait_news "The run has been stopped."
expected="notification${tab}The run has started.
notification${tab}The run is paused.
notification${tab}The run takes one step.
notification${tab}The run has been stopped."
[ "$(grep "^notification$tab" "$news")" = "$expected" ] ||
    { cat "$news" >&2; e2e_fail "the slow run's news, once each and in order"; }
atspi tree Mirtova >"$tree" || e2e_fail "the program is not on the accessibility bus"
count=$(grep -oP "^\d+\tlabel\tSeries of trials: \K\d+" "$tree")
[ -n "$count" ] && [ "$count" -gt 100 ] && [ "$count" -lt 200 ] ||
    { cat "$tree" >&2; e2e_fail "the stopped run's series count ($count)"; }
has "\tReadout\tSeries: $count\\\\n" "the readout's count after the stop"
has "\tPicture\t.*walks so far: $count;" "the picture's count after the stop"
rm -rf "$work"
echo "PASS: the tree after a run by keys; a run's news over the accessibility bus"
