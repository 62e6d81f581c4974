#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sanitizer build of the program ends cleanly on a real X server: closing the menu, and
# "Kilépés" in a law window, give exit code 0 and no sanitizer report (a leak found at exit
# turns the code into 1). Usage: e2e_sanitized_exit.sh <program> <lsan suppressions file>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
export LSAN_OPTIONS="suppressions=$2:print_suppressions=0"
# Strict string checks stay off here: libxkbcommon-x11 copies atom names with strndup from
# buffers without a terminating NUL, which they take for an overflow.
export ASAN_OPTIONS=halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
out=$XDG_RUNTIME_DIR/out
e2e_start_x

check_exit() {
    e2e_wait_exit
    if grep -q "Sanitizer\|runtime error:" "$out"; then
        cat "$out" >&2
        e2e_fail "sanitizer report after $1"
    fi
    [ "$E2E_CODE" = 0 ] || e2e_fail "exit code $E2E_CODE after $1"
}

e2e_start_program "$program" 2>"$out"
menu=$(e2e_wait_window "Mirtova")
e2e_close_window "$menu"
check_exit "closing the menu"

e2e_start_program "$program" 2>"$out"
menu=$(e2e_wait_window "Mirtova")
e2e_click "$menu" 73 308 # "Demonstrálás"
law=$(e2e_wait_window "Bernoulli-féle nagy számok törvénye")
e2e_click "$law" 785 750 # "Kilépés"
check_exit "Kilépés"
echo "PASS"
