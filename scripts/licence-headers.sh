#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source, script and CMake file starts with the licence's SPDX line (after a "#!"
# line). Without arguments, puts the line into the files that lack it; with --check, only names
# them and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
identifier='SPDX-License-Identifier: GPL-3.0-or-later'

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "licence-headers: not a git work tree, nothing to check" >&2
    exit 77
fi

startsWithHashBang() {
    [[ "$(head -c 2 "$1" | tr -d '\0')" == '#!' ]]
}

# Sources and CMake files by name; scripts by name or by their "#!" line. The CI entry point in
# .ci/ belongs to the machine that runs it, not to the program.
candidates() {
    git ls-files -z | while IFS= read -r -d '' file; do
        [[ -f "$file" ]] || continue
        case "$file" in
        .ci/*) ;;
        *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt) echo "$file" ;;
        *) startsWithHashBang "$file" && echo "$file" ;;
        esac
    done
}

# The line is the first one, or the second after a "#!" line.
hasLine() {
    head -2 "$1" | grep -qF "$identifier"
}

addLine() {
    local file="$1" comment='#' tmp
    case "$file" in *.cpp | *.h) comment='//' ;; esac
    tmp="$(mktemp)"
    {
        if startsWithHashBang "$file"; then
            head -1 "$file"
            echo "$comment $identifier"
            tail -n +2 "$file"
        else
            echo "$comment $identifier"
            # A blank line keeps the licence apart from code; a comment reads on below it.
            [[ "$(head -1 "$file")" == "$comment"* ]] || echo
            cat "$file"
        fi
    } >"$tmp"
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
}

missing=()
while IFS= read -r file; do
    hasLine "$file" || missing+=("$file")
done < <(candidates)

if [[ "${1:-}" == "--check" ]]; then
    if ((${#missing[@]})); then
        echo "licence-headers: these files lack the line \"$identifier\":" >&2
        printf '  %s\n' "${missing[@]}" >&2
        exit 1
    fi
    echo "licence-headers: every source, script and CMake file has the SPDX line"
    exit 0
fi
for file in "${missing[@]}"; do
    addLine "$file"
    echo "added to $file"
done
