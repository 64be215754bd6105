#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# Plays a few moves on the real program in a real X server: the menu's "Start", "Start
# Game", "Get a Stone", three spaces and "Add" under red; reads the board back from the
# screen; leaves through the menus and expects a clean exit.
#   board_game.sh <build folder>
. "$(dirname "$0")/lib.sh"

e2e_start_display
program=$(e2e_copy_program "$1")
printf 'yes\r\n' >"$program/agree.dat"
e2e_start_program "$program/zandrel"

frame=$(e2e_wait_frame) || exit 1
e2e_open_board "$frame"
shot="$E2E_TMP/board.png"

click() { e2e_click_board "$1"; sleep 0.2; }
current_stone() { e2e_screenshot "$shot"; e2e_pixel "$shot" $(e2e_stone_point current); }
# A counter down to its "Add" button: a fingerprint of its pixels.
counter() { /usr/bin/convert "$shot" -crop "$(e2e_board_crop "$1" "$2")" +repage -depth 8 rgb:- | md5sum; }
red_before=$(e2e_screenshot "$shot"; counter Label3 Command4)

click Command1 # Start Game
click Command2 # Get a Stone
first=$(current_stone)
e2e_click_space 12; sleep 0.2
e2e_click_space 33; sleep 0.2
click Command2 # Get a Stone
second=$(current_stone)
e2e_click_space 11; sleep 0.2
click Command4 # Add under red
click Command5 # Add under green
sleep 0.3
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/board-mid-game.png"

case "$first,$second" in
    "255,0,0,0,255,0" | "0,255,0,255,0,0") ;;
    *) fail "two players should alternate red and green stones, saw $first then $second" ;;
esac

# Every space's middle: the stones where they were put, black everywhere else.
expected="$E2E_TMP/expected"
: >"$expected"
space=0
while read -r x y; do
    want="0,0,0"
    case $space in
        12 | 33) want=$first ;;
        11) want=$second ;;
    esac
    echo "$x,$y: $want space $space" >>"$expected"
    space=$(( space + 1 ))
done < <(e2e_stone_point $(seq 0 71))
/usr/bin/convert "$shot" -depth 8 txt:- | awk -v list="$expected" '
    BEGIN { while ((getline line < list) > 0) { split(line, f, " "); want[f[1]] = f[2]; where[f[1]] = f[3] " " f[4] } }
    ($1 in want) { c = $2; gsub(/[() ]/, "", c); if (c != want[$1]) { print where[$1] " shows " c ", expected " want[$1]; bad = 1 } seen++ }
    END { if (seen != 72) { print "read " seen " of 72 spaces"; bad = 1 } exit bad }' || fail "the board does not show the stones placed"

red_after=$(counter Label3 Command4)
green_after=$(counter Label4 Command5)
[ "$red_after" != "$red_before" ] || fail "Add under red left its counter at 0"
[ "$red_after" = "$green_after" ] || fail "the red counter does not read 1 as the green one does"

e2e_click_menu "$frame" Form1/mnuExit
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the board's Exit did not close it"
e2e_exit_program "$frame"
echo "PASS"
