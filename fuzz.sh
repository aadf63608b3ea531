#!/usr/bin/env bash
# Fuzzes the RTF reader with libFuzzer: builds tests/help/rtf_fuzzer.cpp with
# clang and the address and undefined-behaviour sanitizers in build-fuzz/ and
# runs it for FUZZ_SECONDS (default 600), starting from the checked-in corpus
# tests/help/corpus. New inputs go to build-fuzz/corpus, crashes and hangs to
# build-fuzz/ (crash-*, timeout-*, oom-*). See the README's developer section.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
# Only the fuzzer needs clang and its runtime libraries.
TEMIDOR_PACKAGES+=(clang libclang-rt-14-dev)
temidor_install_deps

dir=build-fuzz
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
       -DTEMIDOR_TESTS=OFF -DTEMIDOR_FUZZ=ON)
command -v ccache >/dev/null && flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" --target temidor_fuzz_rtf

mkdir -p "$dir/corpus"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
QT_QPA_PLATFORM=offscreen "$dir/temidor_fuzz_rtf" \
    -max_total_time="${FUZZ_SECONDS:-600}" -timeout=5 -rss_limit_mb=2048 -max_len=16384 \
    -dict=tests/help/rtf.dict -artifact_prefix="$dir/" -print_final_stats=1 \
    "$dir/corpus" tests/help/corpus "$@"
