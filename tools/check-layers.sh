#!/usr/bin/env bash
# Fails when a folder includes a folder above it. From the bottom: engine, sdk (engine only), then
# the game folders in the order below; a game folder may include engine/, sdk/ and the game folders
# under it. Upward includes not yet replaced by a seam are listed in tools/layers-known-exceptions.txt
# as "<file> <included path>"; an upward include missing from the list fails, and so does a listed
# one that is gone, so the list only shrinks (docs/conventions.md, Layers).
# Usage: tools/check-layers.sh [ROOT [EXCEPTIONS]] (default: this tree and its list).
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
exceptions=${2:-"$root/tools/layers-known-exceptions.txt"}
cd "$root"
layers=(engine sdk foundation puzzle services meta store gameplay shell devtools)
[ -f "$exceptions" ] || exceptions=/dev/null

scan() {
    local dir
    for dir in "${layers[@]}"; do
        [ -d "$dir" ] || continue
        find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
            xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' || true
    done
}

scan | awk -v layers="${layers[*]}" -v listfile="$exceptions" '
    BEGIN {
        n = split(layers, names, " ")
        for (i = 1; i <= n; i++) rank[names[i]] = i
        while ((getline row < listfile) > 0) {
            sub(/#.*/, "", row)
            k = split(row, f)
            if (k == 0) continue
            if (k != 2) { bad[++nbad] = row; continue }
            listed[f[1] " " f[2]] = 1
        }
    }
    {
        # file:line:#include "folder/..."
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        path = rest; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
        split(file, a, "/"); split(path, b, "/")
        from = a[1]; to = b[1]
        if (!(to in rank) || to == from) next
        if (!(from in rank) || rank[to] < rank[from]) next
        key = file " " path
        if (key in listed) { seen[key] = 1; next }
        printf "check-layers: %s:%s: %s includes %s (%s)\n", file, line, from, to, path
        failed = 1
    }
    END {
        for (i = 1; i <= nbad; i++) { printf "check-layers: unreadable line in the list: %s\n", bad[i]; failed = 1 }
        for (key in listed) if (!(key in seen)) {
            printf "check-layers: listed but no longer included, remove it from the list: %s\n", key
            failed = 1
        }
        if (failed) {
            print "check-layers: a lower folder reaches a higher one; give it a seam of its own level (docs/conventions.md)"
            exit 1
        }
        k = 0; for (key in listed) k++
        printf "check-layers: no new upward include (%d known exceptions left)\n", k
    }'
