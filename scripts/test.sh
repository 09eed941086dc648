#!/bin/bash
# Fuzzes the leading-number reader against the reference reader for a
# bounded time (FUZZ_SECONDS, 60 by default), then builds and runs the tests
# twice: a plain build with every warning on, and one with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection. No display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake make g++ qt6-base-dev fonts-liberation clang libclang-rt-14-dev
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
jobs="$(nproc)"

# New finds go to a scratch folder; the kept corpus is only read. An input
# that breaks the reader is written to build-fuzz/ and the run fails.
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-fuzz -j"$jobs"
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
build-fuzz/fuzz_leading_number -max_total_time="${FUZZ_SECONDS:-60}" -max_len=6000 -print_final_stats=1 \
    -dict=tests/fuzz/leading_number.dict -artifact_prefix=build-fuzz/ "$found" tests/fuzz/corpus/leading_number

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGUIDE_SANITIZE=ON -DGUIDE_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
