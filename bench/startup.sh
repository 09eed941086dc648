#!/bin/bash
# Whole-process start-up of the guide against a bare Qt window with a menu
# bar and one label, on the offscreen platform: hyperfine medians, their
# ratio, and the peak resident size of each. Run by hand:
#   bash bench/startup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake make g++ qt6-base-dev fonts-liberation hyperfine time jq bc
build="${1:-build-bench}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGUIDE_TESTS=OFF -DGUIDE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_guide_start bench_bare_window >/dev/null
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
guide="$build/bench_guide_start"
bare="$build/bench_bare_window"

json="$(mktemp)"
hyperfine -N --warmup 10 --runs 60 --export-json "$json" --style basic "$bare" "$guide"
bareMs="$(jq '.results[0].median * 1000' "$json")"
guideMs="$(jq '.results[1].median * 1000' "$json")"
rm -f "$json"

peakKiB() { # the largest of five runs' peak resident sizes
    local most=0 kib
    for _ in 1 2 3 4 5; do
        kib="$(/usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1)"
        [ "$kib" -gt "$most" ] && most="$kib"
    done
    echo "$most"
}
bareKiB="$(peakKiB "$bare")"
guideKiB="$(peakKiB "$guide")"

printf 'median start, bare window: %8.2f ms\n' "$bareMs"
printf 'median start, guide:       %8.2f ms\n' "$guideMs"
printf 'ratio guide / bare:        %8.3f\n' "$(echo "$guideMs / $bareMs" | bc -l)"
printf 'peak resident, bare:       %8d KiB\n' "$bareKiB"
printf 'peak resident, guide:      %8d KiB (%+d KiB)\n' "$guideKiB" "$((guideKiB - bareKiB))"
