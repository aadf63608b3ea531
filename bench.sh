#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them; every figure is printed
# as "BENCH name value unit". BENCH_CASES sets the size of the test database.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
temidor_install_deps

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEMIDOR_TESTS=OFF -DTEMIDOR_BENCH=ON >/dev/null
cmake --build build-bench
QT_QPA_PLATFORM=offscreen bench/run_benchmarks.sh build-bench "${BENCH_CASES:-100000}"
