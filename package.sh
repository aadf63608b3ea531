#!/usr/bin/env bash
# Builds the Debian package build-package/temidor_1.7_amd64.deb: a release
# build installed under /usr, its library dependencies worked out by
# dpkg-shlibdeps. Install it with: apt-get install ./build-package/temidor_1.7_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
temidor_install_deps

dir=build-package
flags=(-DCMAKE_BUILD_TYPE=Release -DTEMIDOR_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr)
command -v ccache >/dev/null && flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" --target temidor
(cd "$dir" && cpack -G DEB >/dev/null)
scripts/check_package.sh "$dir/temidor_1.7_amd64.deb"
echo "Pakiet: $dir/temidor_1.7_amd64.deb"
