#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize, then a bounded libFuzzer session over the frequency text, built with clang in
# build-fuzz. The soak test runs in the main build only: the sanitizer holds freed memory back in
# quarantine, which defeats its memory check, and it would take over a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

# Leaks inside system libraries only; see the file.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIWEAVE_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" --label-exclude soak)

cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs"
(cd build-fuzz && ctest --output-on-failure)
