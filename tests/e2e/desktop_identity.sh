#!/bin/bash
# What a dock or task bar reads from the program's windows on X11: each top-level window's
# class (WM_CLASS) is the one the desktop entry names as StartupWMClass, so the windows are
# grouped under their launcher, and its icon (_NET_WM_ICON) is the shipped one, size for
# size. One row for each kind of top-level window: the agreement, the frame, a message box;
# and one where the desktop's icon theme holds an icon of the desktop entry's id (as once
# installed, or drawn by the theme), which the windows then show.
#   desktop_identity.sh <build folder> <packaging folder>
. "$(dirname "$0")/lib.sh"

build=$1
packaging=$2
entry="$packaging/example.brindlemoor.Zandrel.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "$entry names no StartupWMClass"

# A PNG as _NET_WM_ICON holds it: one ARGB number a pixel, a line each.
argb_pixels() {
    /usr/bin/convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

# Splits a window's _NET_WM_ICON (width, height, then one ARGB number a pixel, for each
# picture) into files icon-<width>x<height> in the given folder; prints the sizes.
split_icons() {
    xprop -len 100000000 -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ',' '\n' |
        tr -d ' ' | awk -v dir="$2" '/^[0-9]+$/ { v[++n] = $1 }
            END { i = 1; while (i + 1 <= n) { w = v[i]; h = v[i + 1]; f = dir "/icon-" w "x" h; print w "x" h
                  for (k = 0; k < w * h; k++) print v[i + 2 + k] > f; close(f); i += 2 + w * h } }'
}

# The number of pixels that differ, given "got want" ARGB pairs. The window system keeps
# icons with premultiplied alpha, so a colour may be off by the rounding of that (at most
# one step of the premultiplied value); the colour of a fully transparent pixel is nothing.
differing_pixels() {
    awk 'function channel(v, k) { return int(v / 2 ^ (8 * k)) % 256 }
        { a = channel($1, 3); if (a != channel($2, 3)) { bad++; next }
          for (k = 0; k < 3; k++) { d = channel($1, k) - channel($2, k); if (d < 0) d = -d; if (d * a > 255) { bad++; next } } }
        END { print bad + 0 }'
}

# $1: the row; $2: the window's id; $3: the folder of the icon's pictures, <size>.png;
# $4: the sizes the icon must come to have (any of those pictures, unless given). The icon
# may change once the program runs, so it is read until it has them, for up to 10 s.
check_window() {
    local row=$1 window=$2 icons=$3 want_sizes=${4:-} class size sizes dir deadline=$(( SECONDS + 10 ))
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
    [ "$class" = "$wm_class" ] || fail "$row: the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"

    dir="$E2E_TMP/$row"
    mkdir -p "$dir"
    while :; do
        rm -f "$dir"/icon-*
        sizes=$(split_icons "$window" "$dir" | tr '\n' ' ')
        [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || [ "$SECONDS" -ge "$deadline" ] || { sleep 0.2; continue; }
        break
    done
    [ -n "$sizes" ] || fail "$row: the window has no icon"
    [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || fail "$row: the window's icon has the sizes '$sizes', not '$want_sizes'"
    for size in $sizes; do
        [ "${size%x*}" = "${size#*x}" ] && [ -f "$icons/${size%x*}.png" ] ||
            fail "$row: the window's icon of $size is none of the sizes in $icons"
        bad=$(paste "$dir/icon-$size" <(argb_pixels "$icons/${size%x*}.png") | differing_pixels)
        [ "$bad" = 0 ] || fail "$row: $bad pixels of the window's $size icon differ from $icons/${size%x*}.png"
    done
    echo "$row: class $class, icons $sizes"
}

# Each row sets up a fresh copy of the program's folder; it names the window it brings and
# the icon that window shows (and how the program is started, where that differs).
agreement() { printf 'no\r\n' >"$1/agree.dat"; window='^License$'; }
frame() { printf 'yes\r\n' >"$1/agree.dat"; window='^Zandrel - \[Welcome\]$'; }
message_box() { printf 'no\r\n' >"$1/agree.dat"; rm "$1/license.txt"; window='^Zandrel$'; }
# An icon theme of one folder of 32 x 32 icons, first on the desktop's data path, whose
# picture of the program is not the shipped one.
themed_icon() {
    printf 'yes\r\n' >"$1/agree.dat"
    window='^Zandrel - \[Welcome\]$'
    local data="$E2E_TMP/data" theme
    theme="$data/icons/hicolor"
    mkdir -p "$theme/32x32/apps" "$E2E_TMP/themed"
    printf '[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n' >"$theme/index.theme"
    /usr/bin/convert -size 32x32 xc:'#3060c0' -fill '#ffd000' -draw 'circle 16,16 16,6' PNG32:"$E2E_TMP/themed/32.png"
    cp "$E2E_TMP/themed/32.png" "$theme/32x32/apps/example.brindlemoor.Zandrel.png"
    run_with=(env XDG_DATA_DIRS="$data:/usr/share" XDG_DATA_HOME="$E2E_TMP/no-data")
    icons="$E2E_TMP/themed" sizes=32x32
}

e2e_start_display
for row in agreement frame message_box themed_icon; do
    program=$(e2e_copy_program "$build")
    run_with=() icons="$packaging/icons" sizes=""
    "$row" "$program"
    e2e_start_program "${run_with[@]}" "$program/zandrel"
    id=$(e2e_wait_window "$window") || fail "$row: the window did not appear"
    check_window "$row" "$id" "$icons" "$sizes"
    kill "$E2E_APP"
    wait "$E2E_APP" 2>/dev/null || true
done
echo PASS
