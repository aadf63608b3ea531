#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
temidor_install_deps

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMIDOR_TESTS=OFF >/dev/null
cmake --build build --target temidor

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Brak ekranu (DISPLAY i WAYLAND_DISPLAY nie są ustawione); uruchom: xvfb-run ./run.sh"
    exit 1
fi
exec build/app/temidor "$@"
