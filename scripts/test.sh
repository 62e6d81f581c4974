#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
#  - the program, its benchmarks and the fuzzer as shipped (gcc, Release), with the end-to-end,
#    fuzz and layer tests against that build;
#  - the unit and headless window tests under AddressSanitizer and UndefinedBehaviorSanitizer
#    (clang, the first report fails the test), and the tests where threads meet under
#    ThreadSanitizer;
#  - a one-minute monkey run against the sanitizer build of the program (fixed seed).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
start=$SECONDS
stage() { echo "== $1 ($((SECONDS - start)) s)"; }

stage "packages"
./scripts/install-deps.sh test

stage "release build"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-test -j"$jobs" --target mirtova mirtova_description mirtova_package_docs \
    benchmarks fuzz_numtext fuzz_command_line

# The sanitizer builds link with lld: a third of bfd's time for their many test programs.
stage "sanitizer build (address, undefined)"
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DMIRTOVA_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DMIRTOVA_SANITIZE=address,undefined,float-cast-overflow >/dev/null
cmake --build build-asan -j"$jobs"

stage "unit and window tests under the sanitizers"
(cd build-asan && ctest --output-on-failure -j2 -L '^(unit|window)$')

stage "end-to-end, fuzz and layer tests (release build)"
(cd build-test && ctest --output-on-failure -j2 -L '^(e2e|fuzz|layers)$')

stage "thread sanitizer"
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DMIRTOVA_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DMIRTOVA_SANITIZE=thread >/dev/null
threaded=(tst_variates_report)
cmake --build build-tsan -j"$jobs" --target "${threaded[@]}"
(cd build-tsan && ctest --output-on-failure -R "^($(IFS='|'; echo "${threaded[*]}"))\$")

stage "monkey"
./scripts/monkey.sh 1 build-asan/app/mirtova

stage "done"
