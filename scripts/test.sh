#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit, headless window,
# fuzz and end-to-end.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j2
