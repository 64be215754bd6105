#!/bin/bash
# Plays a few moves on the real program in a real X server: the menu's "Start", "Start
# Game", "Get a Stone", three spaces and "Add" under red; reads the board back from the
# screen; leaves through the menus and expects a clean exit.
#   board_game.sh <build folder>
. "$(dirname "$0")/lib.sh"

e2e_start_display
program=$(e2e_copy_program "$1")
printf 'yes\r\n' >"$program/agree.dat"
e2e_start_program "$program/zandrel"

e2e_wait_frame
e2e_open_board "$frame"
left=$board_left top=$board_top
shot="$E2E_TMP/board.png"

# The centre of a control given in twips.
centre() { echo $(( left + $(px $(( $1 + $3 / 2 ))) )) $(( top + $(px $(( $2 + $4 / 2 ))) )); }
click_twips() { e2e_click $(centre "$@"); sleep 0.2; }
space_centre() { # index -> the centre of that space, from its cell
    local row=$2 column=$3
    centre $(( 3360 + 480 * column )) $(( 1800 + 480 * row )) 495 495
}
# The inside of a space shows the stone's disc at its middle (the picture's pixel 8,16, left of the mark).
stone_pixel() { echo $(( left + $(px $(( 3360 + 480 * $2 ))) + 2 + 8 )) $(( top + $(px $(( 1800 + 480 * $1 ))) + 2 + 16 )); }
current_stone() { e2e_screenshot "$shot"; e2e_pixel "$shot" $(( left + $(px 1080) + 2 + 8 )) $(( top + $(px 2760) + 2 + 16 )); }

counter_crop() { # frame-relative twips of the counter -> a crop of it
    /usr/bin/convert "$shot" -crop "$(px 495)x20+$(( left + $(px $(( 8160 + $1 )) ) ))+$(( top + $(px 1080) ))" +repage -depth 8 rgb:- | md5sum
}
red_before=$(e2e_screenshot "$shot"; counter_crop 240)

click_twips 5520 600 1095 615 # Start Game
click_twips 600 1200 1335 735 # Get a Stone
first=$(current_stone)
e2e_click $(stone_pixel 0 4); sleep 0.2  # space 12
e2e_click $(stone_pixel 4 0); sleep 0.2  # space 33
click_twips 600 1200 1335 735 # Get a Stone
second=$(current_stone)
e2e_click $(stone_pixel 10 6); sleep 0.2 # space 11
click_twips 8280 1560 615 375 # Add under red
click_twips 9120 1560 615 375 # Add under green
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
for row in $(seq 0 10); do
    for column in $(seq 0 10); do
        from_middle=$(( row > 5 ? row - 5 : 5 - row ))
        reach=$(( from_middle > 1 ? 6 - from_middle : 5 ))
        off=$(( column > 5 ? column - 5 : 5 - column ))
        [ "$off" -le "$reach" ] || continue
        [ "$row" -ge 4 ] && [ "$row" -le 6 ] && [ "$column" -ge 4 ] && [ "$column" -le 6 ] && continue
        want="0,0,0"
        case "$row,$column" in
            0,4 | 4,0) want=$first ;;
            10,6) want=$second ;;
        esac
        read -r x y <<<"$(stone_pixel "$row" "$column")"
        echo "$x,$y: $want row $row column $column" >>"$expected"
    done
done
[ "$(wc -l <"$expected")" = 72 ] || fail "expected 72 spaces, listed $(wc -l <"$expected")"
/usr/bin/convert "$shot" -depth 8 txt:- | awk -v list="$expected" '
    BEGIN { while ((getline line < list) > 0) { split(line, f, " "); want[f[1]] = f[2]; where[f[1]] = f[3] " " f[4] " " f[5] " " f[6] } }
    ($1 in want) { c = $2; gsub(/[() ]/, "", c); if (c != want[$1]) { print where[$1] " shows " c ", expected " want[$1]; bad = 1 } seen++ }
    END { if (seen != 72) { print "read " seen " of 72 spaces"; bad = 1 } exit bad }' || fail "the board does not show the stones placed"

red_after=$(counter_crop 240)
green_after=$(counter_crop 960)
[ "$red_after" != "$red_before" ] || fail "Add under red left its counter at 0"
[ "$red_after" = "$green_after" ] || fail "the red counter does not read 1 as the green one does"

e2e_click_menu "$frame" 2 # the board's own "Exit"
sleep 0.5
e2e_click_menu "$frame" 4 # the frame's "Exit"
e2e_wait_program_end
status=$E2E_STATUS
[ "$status" = 0 ] || fail "Exit ended the program with status $status"
echo "PASS"
