#!/usr/bin/env bash
# tools/check-layers.sh on small trees: what it refuses, what its list of exceptions lets through.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# case name | files to write as "path=include" (one include each) | list lines | expected status | expected text
run_case() {
    local name=$1 files=$2 list=$3 want_status=$4 want_text=$5 dir="$tmp/$1" entry status out
    mkdir -p "$dir"
    for entry in $files; do
        mkdir -p "$dir/$(dirname "${entry%%=*}")"
        printf '#pragma once\n#include "%s"\n' "${entry#*=}" > "$dir/${entry%%=*}"
    done
    printf '%b' "$list" > "$dir/list.txt"
    out=$(bash "$check" "$dir" "$dir/list.txt" 2>&1); status=$?
    if [ "$status" -ne "$want_status" ] || ! grep -qF -- "$want_text" <<< "$out"; then
        echo "FAIL $name: status $status (want $want_status), output:"; echo "$out"
        failures=$((failures + 1))
    fi
}

run_case downward "gameplay/A.cpp=puzzle/B.h puzzle/B.h=foundation/C.h foundation/C.h=sdk/D.h sdk/D.h=engine/E.h shell/F.cpp=gameplay/A.h" \
    "" 0 "no new upward include (0 known"
run_case upward "foundation/Wallet.cpp=shell/ApplicationController.h" \
    "" 1 "foundation/Wallet.cpp:2: foundation includes shell (shell/ApplicationController.h)"
run_case order "services/Ads.cpp=meta/Rewards.h" \
    "" 1 "services/Ads.cpp:2: services includes meta (meta/Rewards.h)"
run_case listed "puzzle/Item.cpp=gameplay/Hub.h" \
    "# debt\npuzzle/Item.cpp gameplay/Hub.h\n" 0 "(1 known exceptions left)"
run_case stale "puzzle/Item.cpp=puzzle/Own.h" \
    "puzzle/Item.cpp gameplay/Hub.h\n" 1 "no longer included, remove it from the list: puzzle/Item.cpp gameplay/Hub.h"
run_case listed_elsewhere "puzzle/Item.cpp=gameplay/Hub.h puzzle/Other.cpp=gameplay/Hub.h" \
    "puzzle/Item.cpp gameplay/Hub.h\n" 1 "puzzle/Other.cpp:2: puzzle includes gameplay"
run_case sdk_up "sdk/store/Store.cpp=foundation/Wallet.h" \
    "" 1 "sdk/store/Store.cpp:2: sdk includes foundation"
run_case engine_up "engine/core/Clock.cpp=sdk/backend/Backend.h" \
    "" 1 "engine/core/Clock.cpp:2: engine includes sdk"
run_case unreadable "foundation/A.cpp=engine/B.h" \
    "foundation/A.cpp\n" 1 "unreadable line in the list: foundation/A.cpp"

[ "$failures" -eq 0 ] && echo "check-layers: all cases pass"
exit $((failures > 0))
