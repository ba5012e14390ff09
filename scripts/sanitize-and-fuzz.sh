#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program and its unit and widget tests again, built with clang and AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize (warnings as in the main build: a check too that
# nothing depends on GCC), and those tests run; then a bounded libFuzzer session over the
# frequency text, built with clang in build-fuzz. The end-to-end tests drive the same code as the
# widget tests, through the window system: they and the benchmark are built and run in the main
# build only. So is the soak test: the sanitizer holds freed memory back in quarantine, which
# defeats its memory check, and it would take over a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

# Leaks inside system libraries only; see the file.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIWEAVE_SANITIZE=ON \
    -DLUMIWEAVE_END_TO_END=OFF -DCMAKE_CXX_COMPILER=clang++
cmake --build build-sanitize -j"$jobs"
# A failed test here still lets the fuzzer run.
sanitized=0
(cd build-sanitize && ctest --output-on-failure -j"$jobs" --label-exclude 'e2e|soak') || sanitized=$?

cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs"
(cd build-fuzz && ctest --output-on-failure)
exit "$sanitized"
