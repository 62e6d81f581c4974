#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The sample report on every core, against NumPy and against the report built on one thread,
# all measured in this run; each figure is the median of RUNS runs.
#   10 000 000 standard normal values: at least 3 times faster than NumPy's fastest text path
#   (ndarray.tofile with a format, to a temporary file), at least 1,6 times faster than our own
#   single-thread build, peak memory at most 2,5 times the report's bytes. NumPy's usual path
#   (savetxt into memory) is shown too.
#   Chi-square (n = 5) and gamma (n = 3) reports against their single-thread builds.
# Usage: bench_sample.sh <path of bench_sample> [count] [runs]
set -eu
BENCH=$1
COUNT=${2:-10000000}
RUNS=${3:-3}
SMALL=$((COUNT / 5)) # chi-square and gamma elements cost several normals each
OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT

# NumPy is the baseline; install it where it is missing, so a fresh machine can run this.
if ! /usr/bin/python3 -c 'import numpy' 2>/dev/null; then
    SUDO=''
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get install -y python3-numpy >/dev/null
fi

median() { # the line with the median seconds among the lines on stdin
    sort -n -k2 | awk '{ line[NR] = $0 } END { print line[int((NR + 1) / 2)] }'
}
ours() { # count kind threads
    QT_QPA_PLATFORM=offscreen "$BENCH" "$1" "$2" "$3" 2>/dev/null
}
numpy() { # mode
    /usr/bin/python3 - "$COUNT" "$OUT" "$1" <<'PY'
import io, os, resource, sys, time
import numpy as np
n, path, mode = int(sys.argv[1]), sys.argv[2], sys.argv[3]
t0 = time.perf_counter()
x = np.random.default_rng(1).standard_normal(n)
if mode == "tofile":
    x.tofile(path, sep="\n", format="%.15g")
    with open(path, "ab") as f:
        f.write(b"\n")
    size = os.path.getsize(path)
else:
    buf = io.BytesIO()
    np.savetxt(buf, x, fmt="%.15g")
    size = len(buf.getvalue())
dt = time.perf_counter() - t0
print("seconds %.3f bytes %d maxrss_kib %d" % (dt, size,
      resource.getrusage(resource.RUSAGE_SELF).ru_maxrss))
PY
}

# Runs interleaved, so a change in the machine's load touches every figure alike.
all=''
run=1
while [ "$run" -le "$RUNS" ]; do
    all="$all
normal_all $(ours "$COUNT" normal 0)
normal_one $(ours "$COUNT" normal 1)
tofile $(numpy tofile)
savetxt $(numpy savetxt)
chi5_all $(ours "$SMALL" chi5 0)
chi5_one $(ours "$SMALL" chi5 1)
gamma3_all $(ours "$SMALL" gamma3 0)
gamma3_one $(ours "$SMALL" gamma3 1)"
    run=$((run + 1))
done
pick() { echo "$all" | awk -v n="$1" '$1 == n { $1 = ""; print }' | median; }
normal_all=$(pick normal_all)
normal_one=$(pick normal_one)
tofile=$(pick tofile)
savetxt=$(pick savetxt)
chi5_all=$(pick chi5_all)
chi5_one=$(pick chi5_one)
gamma3_all=$(pick gamma3_all)
gamma3_one=$(pick gamma3_one)
echo "cores: $(nproc); $COUNT normal values, $SMALL chi-square and gamma values; medians of $RUNS runs"
echo "ours, every core:  $normal_all"
echo "ours, one thread:  $normal_one"
echo "numpy tofile:      $tofile"
echo "numpy savetxt:     $savetxt"
echo "chi-square 5, every core / one thread: $chi5_all / $chi5_one"
echo "gamma 3, every core / one thread:      $gamma3_all / $gamma3_one"
line() { # name ratio target comparison
    awk -v n="$1" -v r="$2" -v t="$3" -v c="$4" 'BEGIN {
        ok = (c == ">=") ? (r >= t) : (r <= t);
        printf "%s ratio %.2f (target %s %s) %s\n", n, r, c, t, (ok ? "met" : "NOT MET") }'
}
secs() { echo "$1" | awk '{ print $2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
line normal-vs-numpy-tofile "$(ratio "$(secs "$tofile")" "$(secs "$normal_all")")" 3 ">="
line normal-vs-numpy-savetxt "$(ratio "$(secs "$savetxt")" "$(secs "$normal_all")")" 3 ">="
line normal-vs-one-thread "$(ratio "$(secs "$normal_one")" "$(secs "$normal_all")")" 1.6 ">="
line normal-peak-memory-per-report-byte \
    "$(echo "$normal_all" | awk '{ print $6 * 1024 / $4 }')" 2.5 "<="
line chi-square-5-vs-one-thread "$(ratio "$(secs "$chi5_one")" "$(secs "$chi5_all")")" 1.6 ">="
line gamma-3-vs-one-thread "$(ratio "$(secs "$gamma3_one")" "$(secs "$gamma3_all")")" 1.6 ">="
