#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Does the monkey fail when it should? Each case hands it a stand-in for the program: the real
# program, which something outside ends or stops some seconds after the start. The monkey must
# fail with the expected reason each time.
# Usage: check_detection.sh [program]   (default build-asan/app/mirtova)
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$here/build-asan/app/mirtova}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stand_in NAME 'what happens to the program after 8 s'
# The stand-in's shell becomes the program (exec), so $$ is the program's pid; it notes the
# arguments the monkey gave.
stand_in() {
    cat >"$work/$1" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/arguments"
( sleep 8; $2 ) &
exec "$program" "\$@"
EOF
    chmod +x "$work/$1"
}
stand_in crash 'kill -SEGV $$'
stand_in hang 'kill -STOP $$'
stand_in report 'echo "==1==ERROR: AddressSanitizer: heap-use-after-free (planted)" >&2'
# A program that ends with code 0 although nobody asked it to.
cat >"$work/quits" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/arguments"
"$program" "\$@" & pid=\$!
sleep 8
kill \$pid
wait \$pid
exit 0
EOF
chmod +x "$work/quits"

failed=0
check() { # check NAME SECONDS 'expected words of the failure'
    local out
    out=$(python3 "$here/tests/monkey/monkey.py" --seconds "$2" --seed 5 --out "$work/kept" \
        "$work/$1" 2>"$work/$1.err")
    local code=$?
    if [ "$code" -ne 0 ] && grep -q "$3" <<<"$out"; then
        echo "detected $1: ${out#monkey: }"
    else
        echo "NOT DETECTED $1 (exit $code): $out" >&2
        tail -n 20 "$work/$1.err" >&2
        failed=1
    fi
}
check crash 30 "signal 11\|sanitizer report\|exit code"
check hang 60 "did not answer the ping"
check report 30 "sanitizer report"
check quits 30 "no way out was taken"
# Every start of the program had the monkey's seed, so a failing run can be repeated exactly.
if [ -s "$work/arguments" ] && ! grep -qv '^--seed 5$' "$work/arguments"; then
    echo "seeded: every start had --seed 5"
else
    echo "NOT SEEDED: the program was started with: $(sort -u "$work/arguments" | tr '\n' '|')" >&2
    failed=1
fi
exit $failed
