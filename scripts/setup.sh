#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian or Ubuntu), then configures and builds Lumiweave into build/.
# With --test it also installs what the tests need (an X server and the tools that drive it).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev fonts-liberation)
packages+=(libgif-dev) # a run written as an animated GIF (giflib)
packages+=(qt6-translations-l10n) # Qt's own dialogs and menus in Czech
packages+=(qt6-l10n-tools qt6-tools-dev) # lupdate, lrelease and qt_add_lrelease for the program's catalogues
packages+=(dpkg-dev file) # cpack -G DEB: the package's library dependencies and its debug package
if [[ "${1:-}" == "--test" ]]; then
    packages+=(xvfb xauth x11-utils x11-apps xdotool xclip imagemagick openbox)
    packages+=(desktop-file-utils appstream lintian man-db) # the launcher, metainfo and .deb checks
    packages+=(clang libclang-rt-dev) # the fuzz target (libFuzzer, sanitizers) and a build with clang
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    [[ "$(id -u)" -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
