#!/bin/sh
# The sample report against NumPy: 10 000 000 standard normal values as text lines, best of
# two runs each. NumPy is measured two ways: its fastest text path (ndarray.tofile with a
# format, to a temporary file) and the usual one (savetxt into memory). Targets: at least 3 times faster than NumPy; peak memory of the report run at
# most 2,5 times the report's bytes.
# Usage: bench_sample.sh <path of bench_sample> [count]
set -eu
BENCH=$1
COUNT=${2:-10000000}
OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT

best() { # keeps the line with the smaller seconds
    if [ -z "$1" ]; then echo "$2"; else echo "$1
$2" | sort -n -k2 | head -n 1; fi
}

ours=''
numpy=''
savetxt=''
for run in 1 2; do
    ours=$(best "$ours" "$(QT_QPA_PLATFORM=offscreen "$BENCH" "$COUNT" 2>/dev/null)")
    for mode in tofile savetxt; do
        line=$(/usr/bin/python3 - "$COUNT" "$OUT" "$mode" <<'PY'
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
)
        if [ "$mode" = tofile ]; then numpy=$(best "$numpy" "$line"); else savetxt=$(best "$savetxt" "$line"); fi
    done
done
echo "ours:  $ours"
echo "numpy tofile:  $numpy"
echo "numpy savetxt: $savetxt"
echo "$ours $numpy $savetxt" | awk '{
    speed = $8 / $2; usual = $14 / $2; mem = $6 * 1024 / $4;
    printf "speed-up over NumPy tofile %.2f (target >= 3) %s\n", speed, (speed >= 3 ? "met" : "NOT MET");
    printf "speed-up over NumPy savetxt %.2f (target >= 3) %s\n", usual, (usual >= 3 ? "met" : "NOT MET");
    printf "peak memory / report bytes %.2f (target <= 2.5) %s\n", mem, (mem <= 2.5 ? "met" : "NOT MET");
}'
