#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the main build's, then again in a tree
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, and a fuzzer's session;
# ends with ctest's summary of the main build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
# The main build's tests run at the normal priority beside the checking trees, which build and
# test at the lowest: the end-to-end tests mostly wait for the X server and the program, and get a
# core at once when they need one. Their output follows the checks'.
log="$PWD/build/ctest-main.log"
(cd build && ctest --output-on-failure -j"$(nproc)" >"$log" 2>&1) &
mainTests=$!
checked=0
nice -n 19 bash scripts/sanitize-and-fuzz.sh || checked=$?
tested=0
wait "$mainTests" || tested=$?
cat "$log"
((checked == 0)) || exit "$checked"
exit "$tested"
