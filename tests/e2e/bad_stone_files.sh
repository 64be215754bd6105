#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# A few stone files broken beside the real program: "Get a Stone" loads GREEN's
# stone3.bmp, and the program shows a message box titled "Zandrel", whatever is wrong with
# the file, after which it goes on. The message's text, and the game left as it was, are
# checked by the tables in tests/files and tests/ui/board.
#   bad_stone_files.sh <build folder>
. "$(dirname "$0")/lib.sh"

e2e_start_display

# Each case: a name and the step that breaks stone3.bmp in the given folder.
missing() { rm "$1/stone3.bmp"; }
folder() { rm "$1/stone3.bmp"; mkdir "$1/stone3.bmp"; }
huge_header() { # width and height at bytes 18 and 22 become 100000 (0x000186a0)
    printf '\xa0\x86\x01\x00\xa0\x86\x01\x00' | dd of="$1/stone3.bmp" bs=1 seek=18 conv=notrunc status=none
}
not_a_picture() { echo "GREEN" >"$1/stone3.bmp"; }

for case in missing folder huge_header not_a_picture; do
    program=$(e2e_copy_program "$1")
    printf 'yes\r\n' >"$program/agree.dat"
    "$case" "$program"
    e2e_start_program "$program/zandrel"

    frame=$(e2e_wait_frame "$case: the Zandrel frame did not appear") || exit 1
    e2e_open_board "$frame"
    e2e_click_board Command2 # Get a Stone

    box=$(e2e_wait_window '^Zandrel$') || fail "$case: no message box titled Zandrel"
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/bad-stone-$case.png"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.5
    kill -0 "$E2E_APP" 2>/dev/null || fail "$case: the program ended after the message"
    e2e_stop_program
    echo "$case: message box, the game goes on"
done
echo "PASS"
