# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests: a private X server, the program, and input as a
# person gives it. Source this file; it cleans up after itself on exit.
set -u

E2E_PIDS=()
e2e_cleanup() {
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap e2e_cleanup EXIT

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on the first free display and exports DISPLAY.
e2e_start_x() {
    local n
    for n in $(seq 71 99); do
        [ -e "/tmp/.X${n}-lock" ] && continue
        Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        e2e_fail "Xvfb did not start on :$n"
    done
    e2e_fail "no free display"
}

# Starts the program in the background; its pid is in E2E_APP.
e2e_start_program() {
    "$@" &
    E2E_APP=$!
    E2E_PIDS+=("$E2E_APP")
}

# Prints the id of the visible window whose title starts with $1, waiting up to 10 s.
e2e_wait_window() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] || e2e_fail "window '$1' did not appear"
    echo "$id"
}

# Waits until no visible window's title starts with $1 (up to 10 s).
e2e_wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "window '$1' is still open"
}

# Presses "Beállítás" ("Settings") at the left of law window $1's bottom row and prints the id
# of the settings dialog, the window that appears then, once it has the keyboard (up to 10 s).
e2e_open_settings() {
    local before id
    before=$(xdotool search --onlyvisible --name . 2>/dev/null)
    e2e_click "$1" 65 750
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vxF "$before" | head -n 1)
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id"
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "no settings dialog over '$(xdotool getwindowname "$1")'"
}

# Return in settings dialog $1 ("Ábrázolás" with its fields); waits up to 10 s for it to close.
e2e_plot() {
    [ -n "$1" ] || e2e_fail "no settings dialog"
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    e2e_fail "the settings dialog did not close"
}

# Clicks at (x, y) inside a window, as a person would with the mouse.
e2e_click() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# Waits up to $1 s (10 unless given) for the program to end and sets E2E_CODE to its exit code.
e2e_wait_exit() {
    timeout "${1:-10}" tail --pid="$E2E_APP" -f /dev/null || e2e_fail "the program did not end"
    E2E_CODE=0
    wait "$E2E_APP" || E2E_CODE=$?
}

# Asks a window to close the way a window manager's close button does (WM_DELETE_WINDOW).
e2e_close_window() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"
}

# A checksum of a screenshot of window $1 (the whole screen without it).
e2e_shot() {
    import -window "${1:-root}" rgb:- 2>/dev/null | md5sum
}

# Waits until two screenshots of window $1 (the screen without it), a moment apart, are the
# same: a run has ended.
e2e_wait_still() {
    local previous="" now
    for _ in $(seq 60); do
        now=$(e2e_shot "${1:-root}")
        [ "$now" = "$previous" ] && return 0
        previous=$now
        sleep 0.25
    done
    e2e_fail "the picture did not come to rest"
}

# Ctrl+S in the active law window, the file name $1 typed into the save dialog.
e2e_save_picture() {
    xdotool key ctrl+s
    local dialog
    dialog=$(e2e_wait_window "${2:-Kép mentése}")
    xdotool mousemove --sync --window "$dialog" 20 20
    xdotool key ctrl+a type "$1"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.1; done
    [ -s "$1" ] || e2e_fail "the picture was not saved ($1)"
}

# Waits up to 10 s for a text report on the clipboard with the line $2 and writes it to $1.
e2e_clipboard_report() {
    for _ in $(seq 100); do
        xclip -o -selection clipboard -t UTF8_STRING >"$1" 2>/dev/null && grep -qx "$2" "$1" && return 0
        sleep 0.1
    done
    e2e_fail "no report with '$2' on the clipboard"
}

# Waits up to $2 seconds (10 by default) for the screen to differ from checksum $1 (e2e_shot).
e2e_wait_change() {
    for _ in $(seq $((${2:-10} * 4))); do
        [ "$(e2e_shot)" != "$1" ] && return 0
        sleep 0.25
    done
    return 1
}

# Whether the screen stays the same for $1 seconds.
e2e_holds_for() {
    local before
    before=$(e2e_shot)
    sleep "$1"
    [ "$before" = "$(e2e_shot)" ]
}

# Pixels of exactly colour $1 on the screen, within the rectangle WxH+X+Y $2 (all of it if none).
e2e_count_colour() {
    local shot=${XDG_RUNTIME_DIR:?}/e2e-count.png crop=()
    [ -n "${2:-}" ] && crop=(-crop "$2")
    import -window root "${crop[@]}" "$shot" 2>/dev/null || e2e_fail "no screenshot"
    convert "$shot" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# From the Hungarian main menu $1: the Bernoulli law with its dialog's defaults, one
# "k trajektória" run (k = 10), saved with Ctrl+S as $2. The law window stays open; its id is in
# E2E_LAW.
e2e_bernoulli_picture() {
    e2e_click "$1" 73 308 # "Demonstrálás": the Bernoulli law, checked at start
    E2E_LAW=$(e2e_wait_window "Bernoulli-féle nagy számok törvénye")
    local dialog
    dialog=$(e2e_open_settings "$E2E_LAW") # "Beállítás"
    e2e_plot "$dialog" # "Ábrázolás" with the dialog's defaults
    e2e_click "$E2E_LAW" 425 750 # "k trajektória", k = 10
    e2e_wait_still "$E2E_LAW"
    e2e_save_picture "$2"
}

# From the Hungarian main menu $1: a normal sample of ten onto the clipboard, its report written
# to $2.
e2e_normal_sample() {
    e2e_click "$1" 193 308 # "Mintagenerálás"
    local sample
    sample=$(e2e_wait_window "Mintagenerálás")
    e2e_click "$sample" 80 404 # "normális", ten elements
    e2e_clipboard_report "$2" "minta:"
}
