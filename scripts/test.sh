#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, also under the sanitizers and the fuzzer;
# ends with ctest's summary of the main build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
sanitized=0
bash scripts/sanitize-and-fuzz.sh || sanitized=$?
cd build
ctest --output-on-failure -j"$(nproc)"
exit "$sanitized"
