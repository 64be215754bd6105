#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The board at twice the size (QT_SCALE_FACTOR=2): the layout doubles, a stone keeps its
# logical size (so twice as many screen pixels), and clicks land on the space under them.
#   board_hidpi.sh <build folder>
. "$(dirname "$0")/lib.sh"

E2E_SCREEN=2048x1536x24 e2e_start_display
program=$(e2e_copy_program "$1")
printf 'yes\r\n' >"$program/agree.dat"
QT_SCALE_FACTOR=2 e2e_start_program "$program/zandrel"
scale=2

frame=$(e2e_wait_frame) || exit 1
e2e_open_board "$frame" "$scale"
shot="$E2E_TMP/screen.png"

e2e_click_board Command2; sleep 0.3 # Get a Stone: GREEN
e2e_click_space 40; sleep 0.3       # row 5, column 9
e2e_click_space 68; sleep 0.3       # row 1, column 3
sleep 0.3
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/board-scale-2.png"

for space in 40 68; do
    got=$(e2e_pixel "$shot" $(e2e_stone_point "$space"))
    [ "$got" = "0,255,0" ] || fail "space $space shows $got, not the green stone"
done
got=$(e2e_pixel "$shot" $(e2e_stone_point 43))
[ "$got" = "0,0,0" ] || fail "space 43, beside the one clicked, is $got, not empty"

# A stone keeps its logical size: each picture pixel covers scale x scale screen pixels, so
# a row of the disc shows scale times the green pixels of that row in the file.
read -r sx sy _ _ <<<"$(e2e_board_box 'Picture1(40)')"
border=$E2E_PICTURE_BORDER
in_file=$(/usr/bin/convert "$program/stone3.bmp" -crop 32x1+0+11 +repage -depth 8 txt:- | grep -c '(0,255,0)')
on_screen=$(/usr/bin/convert "$shot" -crop "$(( scale * 33 ))x1+$sx+$(( sy + scale * (border + 11) ))" +repage -depth 8 txt:- | grep -c '(0,255,0)')
[ "$on_screen" = $(( scale * in_file )) ] ||
    fail "the stone's row 11 shows $on_screen green screen pixels for $in_file in the file at scale $scale"

# The sunken border stays whole: two screen pixels per border pixel, dark above the inside.
border=$(e2e_pixel "$shot" $(( sx + scale * 16 )) $(( sy + 1 )))
[ "$border" = "128,128,128" ] || fail "the space's outer border is $border at scale 2"
border=$(e2e_pixel "$shot" $(( sx + scale * 16 )) $(( sy + 3 )))
[ "$border" = "64,64,64" ] || fail "the space's inner border is $border at scale 2"
echo PASS
