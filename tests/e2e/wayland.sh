#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The real program on Wayland itself, with no X server anywhere: weston's headless
# compositor, the program on Qt's Wayland platform, driven over the accessibility bus as
# nothing like xdotool exists there. First, with no compositor to reach, one line and
# status 1. Then the agreement, wholly on the screen with the program's icon, accepted;
# the board opened from the menu, a game started and a stone put down; the screen read
# back with weston's screenshooter for the stone's colour at its space, the board's own
# colours and the frame's icon; the app id and titles the program gives the compositor;
# a clean exit from the menus.
#   wayland.sh <build folder> <the shipped agree.dat> <packaging folder>
. "$(dirname "$0")/lib.sh"

build=$1 packaging=$3
program=$(e2e_copy_program "$build")
cp "$2" "$program/agree.dat"

# No compositor at the display named, or none named: one line and status 1.
unset DISPLAY
for display in "$E2E_TMP/no-such-socket" ""; do
    status=0
    message=$(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$display" XDG_RUNTIME_DIR="$E2E_TMP" "$program/zandrel" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "with no compositor at '$display' the program ended with status $status"
    [ "$message" = "Zandrel: cannot open the Wayland display \"${display:-wayland-0}\"" ] ||
        fail "with no compositor at '$display' the program said: $message"
done

e2e_start_wayland 1024x768
e2e_start_accessibility
events="$E2E_TMP/events"
e2e_listen_accessibility "$events"
press() { e2e_atspi do "$1" "$2" || fail "${3:-could not press $1 '$2'}"; }
shot="$E2E_TMP/screen.png"

# Qt draws the title bars on weston, in the program's window grey, with the window's
# icon 8 pixels in and 4 down from the window's corner. The program's own copy of its icon, as drawn there:
title_grey="rgb($(e2e_constant windowColour))"
/usr/bin/convert "$packaging/icons/48.png" -background "$title_grey" -flatten -resize 22x22 "$E2E_TMP/icon.png"
# The one window on the screen, from a fresh screenshot: the box of the title bars' grey
# (the desktop behind it has none), as "WIDTHxHEIGHT+X+Y".
window_box() {
    e2e_wayland_screenshot "$shot"
    /usr/bin/convert "$shot" -fill black +opaque "$title_grey" -format '%@' info:
}
# Whether that window's title bar shows the program's icon: the best match of the icon
# near the corner differs from it by a root mean square of under 8 % (the same picture
# scaled another way, about 3 %; turned upside down, 19 %).
shows_icon() {
    local box=$1 score
    /usr/bin/convert "$shot" -crop "60x40+${box#*+}" +repage "$E2E_TMP/corner.png"
    score=$(/usr/bin/compare -metric RMSE -subimage-search "$E2E_TMP/corner.png" "$E2E_TMP/icon.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/')
    [[ "$score" =~ ^[0-9.e-]+$ ]] && awk -v s="$score" 'BEGIN { exit !(s + 0 < 0.08) }'
}

# WAYLAND_DEBUG logs each request the program sends the compositor, its app id and
# window titles among them. No icon theme has the program's icon: it shows its own copy.
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland XDG_DATA_DIRS="$E2E_TMP/no-data" e2e_start_program "$program/zandrel"

# The agreement: a window wholly on the screen with the program's icon (the compositor
# places it: a Wayland program cannot place its own windows), accepted with its option
# and "Next >".
e2e_atspi --timeout 20 wait dialog License || fail "the License window did not appear on the bus: $(tail -5 "$E2E_TMP/program.log")"
for _ in $(seq 20); do
    box=$(window_box)
    shows_icon "$box" && break
    sleep 0.2
done
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/wayland-agreement.png"
shows_icon "$box" || fail "the agreement's title bar does not show the program's icon"
[[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "the agreement is not on the screen"
[ $(( BASH_REMATCH[1] + BASH_REMATCH[3] )) -le 1024 ] && [ $(( BASH_REMATCH[2] + BASH_REMATCH[4] )) -le 768 ] &&
    [ "${BASH_REMATCH[1]}" -ge 628 ] && [ "${BASH_REMATCH[2]}" -ge 566 ] ||
    fail "the agreement, $box, is not wholly on the 1024 x 768 screen or is smaller than 628 x 566"
press "radio button" "I accept terms of the  License."
e2e_wait_line "$events" $'^object:state-changed:checked=1\tradio button\tI accept terms of the  License\\.$' ||
    fail "pressing the option did not accept the agreement"
press "push button" "Next >"
e2e_atspi gone dialog License || fail "Next > did not close the agreement"
e2e_atspi wait frame "Zandrel - [Welcome]" || fail "the frame did not open after the agreement"
[ "$(od -An -c "$program/agree.dat" | tr -s ' ')" = " y e s \r \n" ] || fail "agree.dat does not hold yes"

# "Start" from the menu, "Start Game", "Get a Stone": the current stone names the colour
# whose turn it is.
press "menu item" Start "the menu's Start could not be pressed"
e2e_atspi wait frame "Zandrel - [Playing Board]" || fail "Start did not open the board"
# A button's press action clicks it: wait for the announcement of the new game, then of the turn.
turns() { grep -Ec $'^object:state-changed:showing=1\tnotification\t(Player: |New game, )' "$events"; }
announced() { # count
    for _ in $(seq 200); do [ "$(turns)" -ge "$1" ] && return 0; sleep 0.05; done
    fail "no announcement of turn $1 came; heard: $(tail -3 "$events")"
}
press "push button" "Start Game"
announced 1
press "push button" "Get a Stone"
announced 2
stone=$(e2e_atspi find image "~^Current stone, " | cut -f2) || fail "the current stone is not on the bus"
colour=${stone#Current stone, }
case "$colour" in
    red) rgb=255,0,0 ;;
    green) rgb=0,255,0 ;;
    *) fail "two players start with red or green, not '$colour'" ;;
esac
press "push button" "Row 1, column 5, empty"
e2e_atspi wait "push button" "Row 1, column 5, $colour stone" || fail "space 12 does not say it holds the $colour stone"
sleep 0.5

# The screen: the board's background (light yellow) starts at its client area's top-left,
# below the frame's title and menu bars, found down the screen's right-hand column and
# then along a row. A space is read at its stone's disc, which is black when empty.
e2e_wayland_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/wayland-board.png"
background=$(e2e_constant boardBackground)
top=$(e2e_find_in_column "$shot" 1000 "$background")
[ -n "$top" ] || fail "the board's background is not on the screen"
left=$(e2e_find_in_row "$shot" $(( top + 5 )) "$background")
E2E_BOARD_LEFT=$left E2E_BOARD_TOP=$top E2E_BOARD_SCALE=1
[ "$(e2e_pixel "$shot" $(e2e_stone_point 12))" = "$rgb" ] ||
    fail "space 12 shows $(e2e_pixel "$shot" $(e2e_stone_point 12)), not the $colour stone ($rgb)"
for space in 33 11 5 60; do
    [ "$(e2e_pixel "$shot" $(e2e_stone_point $space))" = 0,0,0 ] || fail "the empty space $space is not black"
done
[ "$(e2e_pixel "$shot" $(( left + 5 )) $(( top + 5 )))" = "$background" ] || fail "the board's corner is not light yellow"
current=$(e2e_pixel "$shot" $(e2e_stone_point current))
[ "$current" = "$rgb" ] || fail "the current stone shows $current, not $colour ($rgb)"

shows_icon "$(window_box)" || fail "the frame's title bar does not show the program's icon"

# What the compositor was told: every top-level window (the agreement's, the frame's)
# carries the desktop entry's id as its app id, and the frame its title.
entry_id=$(basename "$packaging"/*.desktop .desktop)
awk -v id="$entry_id" '
    match($0, /get_toplevel\(new id xdg_toplevel@[0-9]+\)/) { t = substr($0, RSTART, RLENGTH); sub(/.*@/, "", t); sub(/\)/, "", t); made[t] = 1 }
    match($0, /xdg_toplevel@[0-9]+\.set_app_id\(".*"\)/) { t = substr($0, RSTART, RLENGTH); split(t, f, /[@.]/); a = t
        sub(/^[^"]*"/, "", a); sub(/"\)$/, "", a); if (a == id) named[f[2]] = 1 }
    END { for (t in made) { n++; if (!(t in named)) { print "xdg_toplevel@" t " has no app id " id; bad = 1 } }
          if (n < 2) { print "only " n " top-level windows were made"; bad = 1 } exit bad }' "$E2E_TMP/program.log" ||
    fail "a window did not carry the desktop entry's id as its app id"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Zandrel - \[Playing Board\]")' "$E2E_TMP/program.log" ||
    fail "the frame's title was not given to the compositor"

# "Exit" on the board, then on the frame: the program ends, with status 0.
press "menu item" Exit "the board's Exit could not be pressed"
e2e_atspi wait frame "Zandrel - [Welcome]" || fail "the board's Exit did not close it"
# The program ends before it answers the press.
e2e_atspi do "menu item" Exit 2>"$E2E_TMP/exit.err" || grep -q 'disconnected from message bus without replying' "$E2E_TMP/exit.err" ||
    fail "the frame's Exit could not be pressed: $(cat "$E2E_TMP/exit.err")"
e2e_wait_program_end
[ "$E2E_STATUS" = 0 ] || fail "the program ended with status $E2E_STATUS"
# Qt's own warnings ("qt.qpa.wayland: ...", "QWindow::...: ..."), as the one that a window
# asked for something Wayland does not allow, such as activating itself.
grep -E '^(qt\.[a-z.]+|Q[A-Za-z]+::[A-Za-z]+.*): ' "$E2E_TMP/program.log" &&
    fail "Qt complained on Wayland: see above"
echo PASS
