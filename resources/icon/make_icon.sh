#!/usr/bin/env bash
# Renders the program's icon from temidor.svg into the PNG sizes the program
# and the desktop use. Run from anywhere after changing the drawing; the PNG
# files are committed. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128 256; do
    rsvg-convert -w "$size" -h "$size" temidor.svg -o "temidor-$size.png"
done
