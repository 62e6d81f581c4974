#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
#  - the program and the fuzzers as shipped (gcc, Release), with the end-to-end, fuzz and layer
#    tests against that build;
#  - the unit and headless window tests under AddressSanitizer and UndefinedBehaviorSanitizer
#    (clang, the first report fails the test), and the tests where threads meet under
#    ThreadSanitizer;
#  - a one-minute monkey run against the sanitizer build of the program (fixed seed).
# The benchmarks are not built here; the README says how to build and run them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
start=$SECONDS
stage() { echo "== $1 ($((SECONDS - start)) s)"; }

# Ninja schedules the whole build at once; a tree made before with another generator starts anew.
configure() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    cmake -G Ninja -S . -B "$dir" "$@" >/dev/null
}

stage "packages"
./scripts/install-deps.sh test

stage "release build"
configure build-test -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build build-test -j"$jobs" --target mirtova mirtova_description mirtova_package_docs \
    fuzz_numtext fuzz_command_line

# The sanitizer builds link with lld: a third of bfd's time for their many test programs.
stage "sanitizer build (address, undefined)"
CC=clang CXX=clang++ configure build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DMIRTOVA_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DMIRTOVA_SANITIZE=address,undefined,float-cast-overflow
cmake --build build-asan -j"$jobs"

stage "unit and window tests under the sanitizers"
(cd build-asan && ctest --output-on-failure -j2 -L '^(unit|window)$')

# The end-to-end tests spend their time waiting for their X server, one after another: beside
# them run the monkey, then the thread sanitizer's build and tests, each into a log of its own.
beside_end_to_end() {
    rm -f build-asan/tsan.log
    ./scripts/monkey.sh 1 build-asan/app/mirtova >build-asan/monkey.log 2>&1 || return 1
    local threaded=(tst_variates_report tst_run_recording)
    CC=clang CXX=clang++ configure build-tsan -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DMIRTOVA_BENCH=OFF \
        -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DMIRTOVA_SANITIZE=thread >build-asan/tsan.log 2>&1 &&
        cmake --build build-tsan -j"$jobs" --target "${threaded[@]}" >>build-asan/tsan.log 2>&1 &&
        (cd build-tsan && ctest --output-on-failure -R "^($(IFS='|'; echo "${threaded[*]}"))\$") \
            >>build-asan/tsan.log 2>&1
}

stage "end-to-end, fuzz and layer tests (release build); the monkey, then the thread sanitizer, beside them"
beside_end_to_end &
beside=$!
tests_status=0
(cd build-test && ctest --output-on-failure -j2 -L '^(e2e|fuzz|layers)$') || tests_status=$?
beside_status=0
wait "$beside" || beside_status=$?
stage "the monkey's report"
cat build-asan/monkey.log
if [ -f build-asan/tsan.log ]; then
    stage "the thread sanitizer's report"
    cat build-asan/tsan.log
fi
[ "$tests_status" -eq 0 ] && [ "$beside_status" -eq 0 ]

stage "done"
