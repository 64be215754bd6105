#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# Renders the scalable icon to the PNG sizes that are installed beside it, 8 bits a channel
# (the program carries the 48 and 64 pixel ones). Run it after changing the SVG:
#   packaging/make_icons.sh        (ImageMagick reads the SVG with librsvg2-bin's rsvg-convert)
set -eu
cd "$(dirname "$0")"
for size in 48 64 128 256; do
    convert -background none -density 384 example.brindlemoor.Zandrel.svg -resize "${size}x${size}" -depth 8 \
        -define png:exclude-chunks=date,time "icons/${size}.png"
done
