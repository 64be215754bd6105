#!/bin/sh
# Renders the scalable icon to the PNG sizes that are installed beside it.
# Run it after changing the SVG:  packaging/make_icons.sh
set -eu
cd "$(dirname "$0")"
for size in 48 64 128 256; do
    convert -background none -density 384 example.brindlemoor.Zandrel.svg -resize "${size}x${size}" -depth 8 \
        -define png:exclude-chunks=date,time "icons/${size}.png"
done
