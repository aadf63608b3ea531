#!/usr/bin/env bash
# Checks a built Debian package of Temidor with dpkg-deb: its name, version and
# architecture, the files it installs and the library dependencies that
# dpkg-shlibdeps found. Usage: scripts/check_package.sh PACKAGE.deb [SOURCE_DIR]
set -euo pipefail
deb=$1
src=${2:-$(cd "$(dirname "$0")/.." && pwd)}
status=0
complain() { echo "check_package: $*" >&2; status=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = temidor ] || complain "Package is '$(field Package)'"
[ "$(field Version)" = 1.7 ] || complain "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || complain "Architecture is '$(field Architecture)'"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
    ./usr/bin/temidor
    ./usr/share/applications/temidor.desktop
    ./usr/share/metainfo/pl.temidor.Temidor.metainfo.xml
    ./usr/share/icons/hicolor/48x48/apps/temidor.png
    ./usr/share/icons/hicolor/128x128/apps/temidor.png
    ./usr/share/icons/hicolor/256x256/apps/temidor.png
    ./usr/share/icons/hicolor/scalable/apps/temidor.svg
    ./usr/share/temidor/
)
[ -f "$src/resources/Temidor.rtf" ] && expected+=(./usr/share/temidor/Temidor.rtf)
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || complain "missing $path"
done

# The package of every library the executable links must be a dependency,
# with the lowest version that has the symbols it uses.
depends=$(field Depends)
has_dependency() { grep -qE "(^|, )$(sed 's/[+.]/\\&/g' <<<"$1")( \(|,|$)" <<<"$depends"; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for lib in $(objdump -p "$unpacked/usr/bin/temidor" | awk '$1 == "NEEDED" {print $2}'); do
    package=$(dpkg -S "*/x86_64-linux-gnu/$lib" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -n "$package" ] || { complain "no installed package has $lib"; continue; }
    has_dependency "$package" || complain "no dependency on $package (for $lib) in: $depends"
done
for package in libqt6widgets6 libsqlite3-0 fonts-liberation2 qt6-translations-l10n; do
    has_dependency "$package" || complain "no dependency on $package in: $depends"
done
grep -qE "libqt6widgets6 \(>= [0-9]" <<<"$depends" || complain "library dependencies carry no versions: $depends"

[ $status -eq 0 ] && echo "check_package: $deb holds the program and declares its dependencies"
exit $status
