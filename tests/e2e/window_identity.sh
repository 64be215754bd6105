# What a dock or task bar reads from a window on X11: its class (WM_CLASS) and its icon
# (_NET_WM_ICON). Source it after lib.sh.

# A PNG as _NET_WM_ICON holds it: one ARGB number a pixel, a line each.
e2e_argb_pixels() {
    /usr/bin/convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

# Splits a window's _NET_WM_ICON (width, height, then one ARGB number a pixel, for each
# picture) into files icon-<width>x<height> in the given folder; prints the sizes.
e2e_split_icons() {
    xprop -len 100000000 -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ',' '\n' |
        tr -d ' ' | awk -v dir="$2" '/^[0-9]+$/ { v[++n] = $1 }
            END { i = 1; while (i + 1 <= n) { w = v[i]; h = v[i + 1]; f = dir "/icon-" w "x" h; print w "x" h
                  for (k = 0; k < w * h; k++) print v[i + 2 + k] > f; close(f); i += 2 + w * h } }'
}

# The number of pixels that differ, given "got want" ARGB pairs. The window system keeps
# icons with premultiplied alpha, so a colour may be off by the rounding of that (at most
# one step of the premultiplied value); the colour of a fully transparent pixel is nothing.
e2e_differing_pixels() {
    awk 'function channel(v, k) { return int(v / 2 ^ (8 * k)) % 256 }
        { a = channel($1, 3); if (a != channel($2, 3)) { bad++; next }
          for (k = 0; k < 3; k++) { d = channel($1, k) - channel($2, k); if (d < 0) d = -d; if (d * a > 255) { bad++; next } } }
        END { print bad + 0 }'
}

# The StartupWMClass a desktop entry names; fails when it names none.
e2e_startup_wm_class() {
    local class
    class=$(sed -n 's/^StartupWMClass=//p' "$1")
    [ -n "$class" ] || fail "$1 names no StartupWMClass"
    echo "$class"
}

# Checks a window's class and icon. $1: what is checked, for the messages; $2: the window's
# id; $3: the class it must have; $4: a folder of pictures, <size>.png, which the icon's
# pictures of those sizes must be; $5: the sizes the icon must come to have, smallest first,
# as "48x48 64x64" (unless given: sizes of the pictures in the folder). The icon may change
# once the program runs, so it is read until it has them, for up to 10 s.
e2e_check_window_identity() {
    local row=$1 window=$2 wm_class=$3 icons=$4 want_sizes=${5:-} class size sizes dir bad deadline=$(( SECONDS + 10 ))
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
    [ "$class" = "$wm_class" ] || fail "$row: the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"

    dir="$E2E_TMP/icons-$row"
    mkdir -p "$dir"
    while :; do
        rm -f "$dir"/icon-*
        sizes=$(e2e_split_icons "$window" "$dir" | sort -n | tr "\n" " ")
        [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || [ "$SECONDS" -ge "$deadline" ] || { sleep 0.2; continue; }
        break
    done
    [ -n "$sizes" ] || fail "$row: the window has no icon"
    [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || fail "$row: the window's icon has the sizes '$sizes', not '$want_sizes'"
    for size in $sizes; do
        if [ "${size%x*}" = "${size#*x}" ] && [ -f "$icons/${size%x*}.png" ]; then
            bad=$(paste "$dir/icon-$size" <(e2e_argb_pixels "$icons/${size%x*}.png") | e2e_differing_pixels)
            [ "$bad" = 0 ] || fail "$row: $bad pixels of the window's $size icon differ from $icons/${size%x*}.png"
        elif [ -z "$want_sizes" ]; then
            fail "$row: the window's icon of $size is none of the sizes in $icons"
        fi
    done
    echo "$row: class $class, icons $sizes"
}
