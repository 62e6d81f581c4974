#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Repeatable runs: `mirtova --seed 12345` started twice, with the same clicks (a Bernoulli setup,
# one "k trajektória" run and Ctrl+S; then a normal sample onto the clipboard), saves the same
# picture and puts the same report on the clipboard, byte for byte; another seed gives another
# report. The saved picture names its seed in its PNG text.
# Usage: e2e_seed.sh <path of the mirtova program>
. "$(dirname "$0")/lib.sh"
program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
e2e_start_x

# One run of the program with seed $1; files named $2.*: the saved picture (with $3 = picture)
# and the clipboard's report.
run_once() {
    local seed=$1 tag=$2
    export HOME="$work/home-$tag"
    mkdir -p "$HOME"
    e2e_start_program "$program" --seed "$seed"
    local menu
    menu=$(e2e_wait_window "Mirtova")
    if [ "$3" = picture ]; then
        e2e_bernoulli_picture "$menu" "$work/$tag.png"
        e2e_click "$E2E_LAW" 665 750 # "Másik törvény"
        e2e_wait_gone "Bernoulli-féle"
    fi
    e2e_normal_sample "$menu" "$work/$tag.txt"
    kill "$E2E_APP"
    wait "$E2E_APP" 2>/dev/null
}

run_once 12345 first picture
run_once 12345 second picture
run_once 54321 other report

cmp -s "$work/first.txt" "$work/second.txt" || {
    diff "$work/first.txt" "$work/second.txt" >&2
    e2e_fail "the same seed gave two different reports"
}
! cmp -s "$work/first.txt" "$work/other.txt" || e2e_fail "another seed gave the same report"
[ "$(wc -l <"$work/first.txt")" -eq 16 ] || e2e_fail "the report does not have 16 lines"

# The pictures' pixels, and the text that names where the picture came from.
convert "$work/first.png" rgb:"$work/first.raw" && convert "$work/second.png" rgb:"$work/second.raw" ||
    e2e_fail "the saved pictures do not read"
[ "$(stat -c %s "$work/first.raw")" -gt 1000000 ] || e2e_fail "the saved picture is too small"
cmp -s "$work/first.raw" "$work/second.raw" || e2e_fail "the same seed gave two different pictures"
# PNG text chunks as "key: value" lines (tEXt is Latin-1, iTXt UTF-8).
png_text() {
    python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()[8:]
while data:
    size, kind = struct.unpack(">I4s", data[:8])
    body, data = data[8:8 + size], data[12 + size:]
    if kind == b"tEXt":
        key, value = body.split(b"\0", 1)
        print(f"{key.decode('latin-1')}: {value.decode('latin-1')}")
    elif kind == b"zTXt":
        key, rest = body.split(b"\0", 1)
        print(f"{key.decode('latin-1')}: {zlib.decompress(rest[1:]).decode('latin-1')}")
    elif kind == b"iTXt":
        key, rest = body.split(b"\0", 1)
        compressed, rest = rest[0], rest[2:]
        rest = rest.split(b"\0", 2)[2]
        print(f"{key.decode('latin-1')}: {(zlib.decompress(rest) if compressed else rest).decode()}")
PY
}
text=$(png_text "$work/first.png")
grep -qx 'Seed: 12345' <<<"$text" || e2e_fail "the picture does not name its seed: $text"
grep -qx 'Software: Mirtova [0-9.]*' <<<"$text" || e2e_fail "the picture does not name the program"
grep -qx 'Title: Bernoulli-féle nagy számok törvénye' <<<"$text" ||
    e2e_fail "the picture does not name its window: $text"
grep -qx 'RandomWordsDrawn: 0' <<<"$text" || e2e_fail "the picture does not say where it started: $text"
rm -rf "$work"
echo "PASS: seed 12345 twice gave the same picture and report; seed 54321 another report"
