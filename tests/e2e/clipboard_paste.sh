#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program pastes the sample while Mirtova runs: press "Mintagenerálás" in the menu and
# "binomiális" with the default fields, then read the clipboard from a separate process and
# compare it line by line with the expected report.
# Usage: clipboard_paste.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
e2e_start_x
e2e_start_program "$program"

menu=$(e2e_wait_window "Mirtova")
# "Mintagenerálás" (SampleButton): client (136, 296), 115 x 25.
e2e_click "$menu" 193 308
sample=$(e2e_wait_window "Mintagenerálás")
# "binomiális": client (8, 48), 144 x 24.
e2e_click "$sample" 80 60

has_report() {
    xclip -o -selection clipboard -t UTF8_STRING >"$work/paste" 2>/dev/null &&
        grep -q '^minta:$' "$work/paste"
}
for _ in $(seq 200); do has_report && break; sleep 0.1; done
has_report || e2e_fail "no report on the clipboard"

# Every line ends with LF, the last one too, and no CR anywhere.
[ "$(tail -c 1 "$work/paste" | od -An -tx1 | tr -d ' ')" = "0a" ] || e2e_fail "last line has no LF"
! grep -q $'\r' "$work/paste" || e2e_fail "CR in the report"
[ "$(wc -l <"$work/paste")" -eq 16 ] || e2e_fail "expected 16 lines, got $(wc -l <"$work/paste")"
printf '%s\n' 'Binomiális eloszlású minta elemszáma = 10' 'n = 1' 'p = 0,5' ' ' 'minta:' ' ' >"$work/head"
head -n 6 "$work/paste" | diff "$work/head" - >&2 || e2e_fail "report head differs"
! tail -n 10 "$work/paste" | grep -qvx '[01]' || e2e_fail "a value line is not 0 or 1"
rm -rf "$work"
echo "PASS: the pasted report has 16 lines as expected"
