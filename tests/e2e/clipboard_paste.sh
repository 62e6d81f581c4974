#!/bin/sh
# Another program pastes the sample while Mirtova runs: start a private X server, press
# "Mintagenerálás" in the menu and "binomiális" with the default fields, then read the
# clipboard from a separate process and compare it line by line with the expected report.
# Usage: clipboard_paste.sh <path of the mirtova program>
set -eu
APP=$1
WORK=$(mktemp -d)
XPID=''
APID=''
cleanup() {
    [ -n "$APID" ] && kill "$APID" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds or the seconds run out.
wait_for() {
    seconds=$1
    shift
    end=$(($(date +%s) + seconds))
    while ! "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# A display number nobody uses.
N=57
while [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ]; do
    N=$((N + 1))
done
Xvfb ":$N" -screen 0 1366x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XPID=$!
export DISPLAY=":$N"
wait_for 20 xdotool getdisplaygeometry || fail "X server did not start"

QT_QPA_PLATFORM=xcb "$APP" >"$WORK/app.log" 2>&1 &
APID=$!

MENU=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mirtova$' | head -n 1) \
    || fail "main menu did not appear"
# "Mintagenerálás" (Button5): client (136, 296), 115 x 25.
xdotool mousemove --window "$MENU" 193 308 click 1
SAMPLE=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mintagenerálás$' | head -n 1) \
    || fail "sample window did not appear"
# "binomiális": client (8, 48), 144 x 24.
xdotool mousemove --window "$SAMPLE" 80 60 click 1

has_report() {
    xclip -o -selection clipboard -t UTF8_STRING >"$WORK/paste" 2>/dev/null \
        && grep -q '^minta:$' "$WORK/paste"
}
wait_for 20 has_report || fail "no report on the clipboard"

# Every line ends with LF, the last one too.
[ "$(tail -c 1 "$WORK/paste" | od -An -tx1 | tr -d ' ')" = "0a" ] || fail "last line has no LF"
[ "$(wc -l <"$WORK/paste")" -eq 16 ] || fail "expected 16 lines, got $(wc -l <"$WORK/paste")"
printf '%s\n' 'Binomiális eloszlású minta elemszáma = 10' 'n = 1' 'p = 0,5' ' ' 'minta:' ' ' \
    >"$WORK/head"
head -n 6 "$WORK/paste" | cmp -s - "$WORK/head" || {
    head -n 6 "$WORK/paste" | diff "$WORK/head" - >&2 || true
    fail "report head differs"
}
tail -n 10 "$WORK/paste" | grep -qvx '[01]' && fail "a value line is not 0 or 1"
CR=$(printf '\r')
grep -q "$CR" "$WORK/paste" && fail "CR in the report"
echo "PASS: the pasted report has 16 lines as expected"
