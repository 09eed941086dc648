#!/bin/bash
# Builds the guide and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake make g++ qt6-base-dev fonts-liberation
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGUIDE_TESTS=OFF -DGUIDE_BENCH=OFF
cmake --build build -j"$(nproc)" --target tire-guide
exec ./build/tire-guide
