#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, also under the sanitizers and the fuzzer,
# and the unit and widget tests of a build with clang; ends with ctest's summary of the main build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
sanitized=0
bash scripts/sanitize-and-fuzz.sh || sanitized=$?
# The whole tree once more with clang, warnings as in the main build, as a check that nothing
# depends on GCC. The end-to-end tests and the soak drive the same code as in the main build and
# are left to it.
clang=0
(cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ &&
    cmake --build build-clang -j"$(nproc)" &&
    cd build-clang && ctest --output-on-failure -j"$(nproc)" --label-exclude 'e2e|soak') || clang=$?
cd build
ctest --output-on-failure -j"$(nproc)"
((sanitized == 0)) || exit "$sanitized"
exit "$clang"
