#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to a shown main menu, against a minimal Qt Widgets program that shows one window
# (startup_baseline). Each run times one whole process, from its start to its exit, which both
# make once their window has been exposed and painted for the first time (--quit-when-shown).
# The two are started alternately, the first of each pair in turn, so a change in the machine's
# load touches both alike; runs go on for about 40 seconds (at most MAX_PAIRS pairs) after a
# warm-up, and the medians of the two are compared.
#   target: the program's median at most 1,1 times the baseline's.
# Both run on an X server, as the program is used: the X platform plugin, the connection, the
# window's mapping and its first exposure are part of a real start-up, which the offscreen
# platform would leave out. Without DISPLAY a private Xvfb (1366 x 768, like the end-to-end
# tests') is started and stopped again. Both get the same environment and arguments: --lang hu,
# a fixed --seed, empty XDG_CONFIG_HOME and XDG_RUNTIME_DIR folders of their own.
# Usage: bench_startup.sh <path of mirtova> <path of startup_baseline> [max pairs] [seconds]
set -eu
PROGRAM=$1
BASELINE=$2
MAX_PAIRS=${3:-300}
SECONDS_FOR_RUNS=${4:-40}
WORK=$(mktemp -d)
XVFB=''
cleanup() {
    [ -z "$XVFB" ] || kill "$XVFB" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb writes its display's number once it accepts connections.
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$WORK/display")
fi
mkdir -m 700 "$WORK/config" "$WORK/runtime"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
unset WAYLAND_DISPLAY
set -- --lang hu --seed 12345 --quit-when-shown

# Each must end by itself, with 0 and nothing said; this is the warm-up too.
for exe in "$PROGRAM" "$BASELINE" "$PROGRAM" "$BASELINE"; do
    code=0
    timeout 20 "$exe" "$@" >"$WORK/out" 2>&1 || code=$?
    if [ "$code" -ne 0 ] || [ -s "$WORK/out" ]; then
        echo "$exe $*: exit code $code" >&2
        cat "$WORK/out" >&2
        exit 1
    fi
done

/usr/bin/python3 - "$PROGRAM" "$BASELINE" "$MAX_PAIRS" "$SECONDS_FOR_RUNS" "$@" <<'PY'
import os, signal, statistics, sys, time

program, baseline, max_pairs, budget = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
arguments = sys.argv[5:]
quiet = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]

def timed(path):
    """Seconds from the start of the process to its end, and its own CPU seconds."""
    start = time.perf_counter()
    pid = os.posix_spawn(path, [path] + arguments, os.environ, file_actions=quiet)
    signal.alarm(20)  # a window that is never painted fails the run instead of hanging it
    try:
        _, status, usage = os.wait4(pid, 0)
    except TimeoutError:
        os.kill(pid, signal.SIGKILL)
        sys.exit(f"{path} did not end within 20 s")
    signal.alarm(0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path}: exit code {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime

def on_alarm(signum, frame):
    raise TimeoutError
signal.signal(signal.SIGALRM, on_alarm)

times = {program: [], baseline: []}
began = time.perf_counter()
pairs = 0
while pairs < max_pairs and time.perf_counter() - began < budget:
    order = (program, baseline) if pairs % 2 == 0 else (baseline, program)
    for path in order:
        times[path].append(timed(path))
    pairs += 1

def summary(runs):
    walls = [wall for wall, _ in runs]
    q1, _, q3 = statistics.quantiles(walls, n=4)
    return statistics.median(walls), q1, q3, statistics.median(cpu for _, cpu in runs)

ours, base = summary(times[program]), summary(times[baseline])
print(f"{pairs} pairs, {os.cpu_count()} cores; milliseconds from start to exit: median "
      f"(quartiles), and the median of the process's own CPU time")
for name, (median, q1, q3, cpu) in (("program", ours), ("baseline", base)):
    print(f"{name + ':':10} {median * 1e3:7.1f} ({q1 * 1e3:.1f} to {q3 * 1e3:.1f}), "
          f"CPU {cpu * 1e3:.1f}")
ratio, target = ours[0] / base[0], 1.1
print(f"startup ratio {ratio:.2f} (target <= {target}) {'met' if ratio <= target else 'NOT MET'}")
PY
