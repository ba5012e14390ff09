#!/usr/bin/env bash
# Validates the launcher and the AppStream metainfo, builds the .deb and checks what it holds and
# what it depends on.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"

desktop-file-validate "$here/org.lumiweave.Lumiweave.desktop"
appstreamcli validate --no-net "$here/org.lumiweave.Lumiweave.metainfo.xml"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb="$(ls "$out"/lumiweave_*.deb)"

fail() { echo "FAIL: $*" >&2; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package"
done

files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/lumiweave \
    ./usr/share/applications/org.lumiweave.Lumiweave.desktop \
    ./usr/share/metainfo/org.lumiweave.Lumiweave.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.lumiweave.Lumiweave.svg \
    ./usr/share/icons/hicolor/256x256/apps/org.lumiweave.Lumiweave.png; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done
echo "packaging: ok ($(basename "$deb"))"
