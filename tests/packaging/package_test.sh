#!/usr/bin/env bash
# Packs the test build with the same CPack rules that ./package.sh uses and
# checks the package. Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
"$src/scripts/check_package.sh" "$work/temidor_1.7_amd64.deb" "$src"
