#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the release as a distribution would: validates the launcher and the AppStream metainfo,
# builds the .deb and its -dbgsym package, runs lintian on both, and checks what the package holds
# (a stripped and hardened binary whose debug information is in the -dbgsym package, the
# copyright file, the changelog, a manual page that renders without warnings) and what it depends
# on. Usage: check-package.sh BUILD_FOLDER VERSION
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
version="$2"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The launcher; the metainfo with nothing but the accepted note about upper case in its id.
desktop-file-validate "$here/org.lumiweave.Lumiweave.desktop" || fail "desktop-file-validate"
metainfo="$(appstreamcli validate --pedantic --no-net "$here/org.lumiweave.Lumiweave.metainfo.xml" 2>&1)" ||
    fail "appstreamcli validate failed"
echo "$metainfo"
unexpected="$(grep -E '^[EWIP]: ' <<<"$metainfo" | grep -v ': cid-contains-uppercase-letter ' || true)"
[[ -z "$unexpected" ]] || fail "appstreamcli reports more than the upper-case id: $unexpected"

# One version everywhere: the build, the changelog, the metainfo's newest release, the manual.
changelogVersion="$(sed -n '1s/^lumiweave (\([^)]*\)).*/\1/p' "$here/changelog")"
releaseVersion="$(grep -o '<release version="[^"]*"' "$here/org.lumiweave.Lumiweave.metainfo.xml" |
    head -1 | cut -d'"' -f2)"
manualVersion="$(sed -n 's/^\.TH .*"Lumiweave \([^"]*\)".*/\1/p' "$here/lumiweave.1")"
czechManualVersion="$(sed -n 's/^\.TH .*"Lumiweave \([^"]*\)".*/\1/p' "$here/lumiweave.cs.1")"
for named in "changelog:$changelogVersion" "metainfo:$releaseVersion" "manual page:$manualVersion" \
    "Czech manual page:$czechManualVersion"; do
    [[ "${named#*:}" == "$version" ]] ||
        fail "the ${named%%:*} says version '${named#*:}', the build $version"
done
# The release date in the metainfo is the changelog entry's date.
changelogDate="$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$here/changelog" | head -1)" +%F)"
releaseDate="$(grep -o '<release version="[^"]*" date="[^"]*"' \
    "$here/org.lumiweave.Lumiweave.metainfo.xml" | head -1 | cut -d'"' -f4)"
[[ "$changelogDate" == "$releaseDate" ]] ||
    fail "the metainfo's release is dated $releaseDate, the changelog's entry $changelogDate"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
architecture="$(dpkg --print-architecture)"
deb="$out/lumiweave_${version}_${architecture}.deb"
ddeb="$out/lumiweave-dbgsym_${version}_${architecture}.ddeb"
[[ -f "$deb" ]] || { fail "cpack made no $(basename "$deb")"; exit 1; }
[[ -f "$ddeb" ]] || { fail "cpack made no $(basename "$ddeb")"; exit 1; }

# lintian: no error and no warning at the pedantic level, and what is left shown. Both packages
# at once, as one source's: the debug package's documentation is a link to lumiweave's. lintian
# reads a debug package only under the .deb extension.
cp "$ddeb" "$out/lumiweave-dbgsym_${version}_${architecture}.deb"
lintian --pedantic --display-info --fail-on error,warning \
    "$deb" "$out/lumiweave-dbgsym_${version}_${architecture}.deb" ||
    fail "lintian reports errors or warnings"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 fonts-liberation qt6-translations-l10n; do
    grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package"
done
[[ -n "$(dpkg-deb -f "$deb" Description | sed -n '2p')" ]] ||
    fail "the package has no extended description"
[[ "$(dpkg-deb -f "$ddeb" Depends)" == "lumiweave (= $version)" ]] ||
    fail "the debug package does not depend on this very version of lumiweave"

files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/lumiweave \
    ./usr/share/applications/org.lumiweave.Lumiweave.desktop \
    ./usr/share/metainfo/org.lumiweave.Lumiweave.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.lumiweave.Lumiweave.svg \
    ./usr/share/icons/hicolor/256x256/apps/org.lumiweave.Lumiweave.png \
    ./usr/share/man/man1/lumiweave.1.gz \
    ./usr/share/man/cs/man1/lumiweave.1.gz \
    ./usr/share/doc/lumiweave/copyright \
    ./usr/share/doc/lumiweave/changelog.gz; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$ddeb" "$root"
binary="$root/usr/bin/lumiweave"

# Stripped: no symbol table and no debug sections. Its debug information is in the debug
# package, under the build id that debuggers look it up by.
sections="$(readelf -S --wide "$binary")"
grep -qE '\.symtab|\.debug_' <<<"$sections" && fail "the installed binary is not stripped"
buildId="$(readelf -n "$binary" | sed -n 's/.*Build ID: *//p')"
[[ -n "$buildId" ]] || fail "the binary has no build id"
debugFile="$root/usr/lib/debug/.build-id/${buildId:0:2}/${buildId:2}.debug"
# readelf's output is read whole before it is searched: grep -q in a pipe stops reading at the
# first match, and under pipefail readelf's next write then fails the check.
if [[ -f "$debugFile" ]]; then
    debugSections="$(readelf -S --wide "$debugFile" 2>/dev/null)"
    grep -q '\.debug_info' <<<"$debugSections" ||
        fail "the debug package's file has no debug information"
else
    fail "the debug package has no file for build id $buildId"
fi

# Hardened: a position-independent executable, full RELRO, bound at start.
[[ "$(readelf -h "$binary" | sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p')" == DYN ]] ||
    fail "the binary is not position-independent"
segments="$(readelf -l --wide "$binary")"
grep -q GNU_RELRO <<<"$segments" || fail "the binary has no RELRO segment"
dynamic="$(readelf -d "$binary")"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the binary is not bound at start"
grep -qE 'RPATH|RUNPATH' <<<"$dynamic" && fail "the binary has a run path of its own"

# The copyright file in the machine-readable format: its header, and a licence text for every
# licence a Files paragraph names.
copyright="$root/usr/share/doc/lumiweave/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file does not start with the machine-readable format's header"
awk 'BEGIN { RS = ""; FS = "\n" }
    NR > 1 {
        files = 0; copyright = 0; license = ""; text = 0
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^Files:/) files = 1
            else if ($i ~ /^Copyright:/) copyright = 1
            else if ($i ~ /^License:/) { license = $i; sub(/^License: */, "", license) }
            else if ($i ~ /^ / && license != "") text = 1
        }
        if (files) {
            paragraphs++
            if (!copyright || license == "") { print "a Files paragraph lacks a field"; bad = 1 }
            named[license] = 1
        }
        if (text) texts[license] = 1
    }
    END {
        if (!paragraphs) { print "no Files paragraph"; bad = 1 }
        for (n in named) if (!(n in texts)) { print "no text for the licence " n; bad = 1 }
        exit bad
    }' "$copyright" || fail "the copyright file is not in the machine-readable format"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file does not name GPL-3+"
if [[ -f /usr/share/common-licenses/GPL-3 ]]; then
    cmp -s "$here/../LICENSE" /usr/share/common-licenses/GPL-3 ||
        fail "LICENSE is not the text of the GNU GPL version 3"
fi

# The manual pages, English and Czech, render without a warning from man or groff.
for manual in man1 cs/man1; do
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/$manual/lumiweave.1.gz" 2>&1 >/dev/null)" ||
        fail "man could not render the manual page in $manual"
    [[ -z "$warnings" ]] || fail "the manual page in $manual renders with warnings: $warnings"
done

if ((failures)); then
    echo "packaging: $failures failure(s)" >&2
    exit 1
fi
echo "packaging: ok ($(basename "$deb"), $(basename "$ddeb"))"
