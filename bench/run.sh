#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmark in a real window: on the display if there is one, else under Xvfb, on a
# screen large enough for the window at zoom 2. The classroom screen's parts (3840 x 2160, zoom 1
# and the zoom that fits) start an Xvfb of that size themselves, through xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/lumiweave-bench
if [[ -n "${DISPLAY:-}" ]]; then
    exec "$bench"
fi
exec xvfb-run -a -s "-screen 0 2560x1600x24" "$bench"
