#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A lecturer's script on a desktop: with a display, `mirtova --law` shows no window and saves the
# picture the Bernoulli window saves with Ctrl+S after the same clicks from the same seed, pixel
# for pixel and with the same seed in its text; `mirtova --sample` writes the report the sample
# window puts on the clipboard, byte for byte. A refused field leaves no file.
# Usage: e2e_command_line.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
export HOME="$work/home"
mkdir -p "$HOME"
e2e_start_x

# The windows, each from the seed's start: the Bernoulli law's defaults, one "k trajektória" run
# (k = 10) saved with Ctrl+S; then a normal sample of ten onto the clipboard.
e2e_start_program "$program" --seed 12345
menu=$(e2e_wait_window "Mirtova")
e2e_bernoulli_picture "$menu" "$work/window.png"
kill "$E2E_APP"
wait "$E2E_APP" 2>/dev/null
e2e_start_program "$program" --seed 12345
menu=$(e2e_wait_window "Mirtova")
e2e_normal_sample "$menu" "$work/window.txt"
kill "$E2E_APP"
wait "$E2E_APP" 2>/dev/null

# The same from the command line, while every window the X server maps is written down.
xev -root -event substructure >"$work/events.txt" 2>&1 &
E2E_PIDS+=($!)
sleep 0.5
"$program" --seed 12345 --law bernoulli --runs 10 --picture "$work/command.png" 2>"$work/law.err" ||
    e2e_fail "--law ended with code $?: $(cat "$work/law.err")"
"$program" --seed 12345 --sample normal 0 1 --count 10 >"$work/command.txt" 2>"$work/sample.err" ||
    e2e_fail "--sample ended with code $?: $(cat "$work/sample.err")"
sleep 0.5
# The program made its windows on the server (so the recording heard it), and mapped none.
grep -q CreateNotify "$work/events.txt" || e2e_fail "no window events were recorded"
! grep -q MapNotify "$work/events.txt" || e2e_fail "the command line showed a window"
[ ! -s "$work/law.err" ] && [ ! -s "$work/sample.err" ] ||
    e2e_fail "the command line said: $(cat "$work/law.err" "$work/sample.err")"

convert "$work/window.png" rgb:"$work/window.raw" && convert "$work/command.png" rgb:"$work/command.raw" ||
    e2e_fail "the pictures do not read"
[ "$(identify -format %wx%h "$work/command.png")" = 1366x738 ] || e2e_fail "the picture's size"
cmp -s "$work/window.raw" "$work/command.raw" ||
    e2e_fail "the command line's picture is not the window's"
grep -aq 'Seed.12345' "$work/command.png" || e2e_fail "the picture does not name its seed"
cmp -s "$work/window.txt" "$work/command.txt" || {
    diff "$work/window.txt" "$work/command.txt" >&2
    e2e_fail "the command line's report is not the window's"
}

# A refused field: the dialog's message, code 2, and the picture's file not made.
code=0
"$program" --law galton --set p=1,5 --picture "$work/refused.png" 2>"$work/refused.err" || code=$?
[ "$code" -eq 2 ] || e2e_fail "a refused field ended with code $code"
grep -qx 'mirtova: A valószínűség 1-nél kisebb pozitív szám!' "$work/refused.err" ||
    e2e_fail "a refused field said: $(cat "$work/refused.err")"
[ ! -e "$work/refused.png" ] || e2e_fail "a refused field left a picture"
rm -rf "$work"
echo "PASS: the command line's picture and report are the windows', and no window appeared"
