#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command where a screen reader would meet the program: a private session bus with the
# accessibility bus (and its registry) on it, and a private X server. Qt serves its accessibility
# tree, and sends its events, only where such a bus is; QT_LINUX_ACCESSIBILITY_ALWAYS_ON makes it
# serve them without a screen reader having asked.
# Usage: a11y_session.sh <command> [arguments...]; exits with the command's code.
if [ -z "${MIRTOVA_A11Y_SESSION:-}" ]; then
    MIRTOVA_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
e2e_start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
E2E_PIDS+=($!)
# Asked before the launcher has taken its name, the session bus would start a second one.
owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
for _ in $(seq 100); do owned && break; sleep 0.1; done
bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null)
[ -n "$bus" ] || e2e_fail "the accessibility bus did not start"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
code=$?
exit $code
