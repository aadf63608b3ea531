#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with ctest.
# SANITIZE=1 ./test.sh builds with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
temidor_install_deps

dir=build-tests
flags=(-DCMAKE_BUILD_TYPE=Debug -DTEMIDOR_TESTS=ON)
# A compiler cache, where the machine has one, makes rebuilds of several checkouts cheap.
command -v ccache >/dev/null && flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "${SANITIZE:-0}" = "1" ]; then
    dir=build-sanitize
    flags+=(-DTEMIDOR_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
fi

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
