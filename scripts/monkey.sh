#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random input for a while, as a restless student gives it, against the real program under a
# private X server. Usage: monkey.sh [minutes] [program] [monkey options, e.g. --seed 7]
# Exits 0 when the program neither crashed, reported a sanitizer error, ended unasked nor stopped
# answering; the last line says how it went.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-1}
program=${2:-$here/build-asan/app/mirtova}
shift $(($# < 2 ? $# : 2))
[ -x "$program" ] || { echo "monkey: no program at $program (build it first)" >&2; exit 2; }
seconds=$(python3 -c "import sys; print(float(sys.argv[1]) * 60)" "$minutes")
exec python3 "$here/tests/monkey/monkey.py" --seconds "$seconds" "$@" "$program"
