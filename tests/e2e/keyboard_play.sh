#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# A keyboard player on the real program, read back over the accessibility bus as a screen
# reader reads it: the agreement accepted with Tab, Space, Tab, Enter; F10 to the menu; Tab
# to the information screen's link and Enter (a stub xdg-open records the address); the
# board opened from the menu; the focus followed from the bus as the arrows move, and on
# the screen, where the focused space shows a mark and the one it left does not; a stone
# placed with Space and another with a space's "Press" action; "Get a Stone" pressed with
# Enter and with Ctrl+G; the names and the announced changes; a message box found as a
# window; "Exit" from the menu.
#   keyboard_play.sh <build folder> <the shipped agree.dat>
. "$(dirname "$0")/lib.sh"

e2e_prepare_keyboard_play "$1" "$2"
events=$E2E_EVENTS
program=$E2E_PROGRAM
stubs=$E2E_STUBS
# The program finds nothing on PATH but a stub xdg-open, which records the address, so
# "System Info..." has no tool to start and says so.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/xdg-open.mark"\n' "$E2E_TMP" >"$stubs/xdg-open"
chmod +x "$stubs/xdg-open"
PATH="$stubs" e2e_start_program "$program/zandrel"

# The agreement: a dialog named by its title, the focus in the text.
license=$(e2e_wait_window '^License$') || fail "the License window did not appear"
xdotool windowfocus --sync "$license"
e2e_atspi wait dialog License || fail "the License window is not a dialog on the bus"
e2e_focus_on text "License Agreement"
e2e_key Tab
e2e_focus_on "radio button" "I accept terms of the  License."
e2e_key space
e2e_heard $'^object:state-changed:checked=1\tradio button\tI accept terms of the  License\\.$'
e2e_key Tab
e2e_focus_on "push button" "Next >"
e2e_key Return
frame=$(e2e_wait_frame "Enter on Next > did not accept the agreement") || exit 1
[ "$(od -An -c "$program/agree.dat" | tr -s ' ')" = " y e s \r \n" ] || fail "agree.dat does not hold yes"

# F10 to the menu, Enter on "Help", Tab to the link, Enter: the stub gets the address.
e2e_key F10
e2e_focus_on "menu item" Help "F10 did not put the focus on the menu"
e2e_key Return
e2e_wait_window '^Zandrel - \[Help 1 -- General Information\]$' >/dev/null || fail "Enter on Help did not open it"
e2e_key Tab
e2e_focus_on link "http://brindlemoor.example/kesh/educat.php" "Tab did not reach the link"
e2e_key Return
for _ in $(seq 100); do [ -s "$E2E_TMP/xdg-open.mark" ] && break; sleep 0.05; done
[ "$(cat "$E2E_TMP/xdg-open.mark" 2>/dev/null)" = "http://brindlemoor.example/kesh/educat.php" ] ||
    fail "Enter on the link did not open its address"
e2e_key F10
e2e_focus_on "menu item" Exit "F10 did not reach the information screen's own menu"
e2e_key Return
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the information screen's Exit did not close it"

# "Start" from the menu: the board, with the focus on its first space.
e2e_key F10 Right
e2e_focus_on "menu item" Start
e2e_key Return
e2e_wait_window '^Zandrel - \[Playing Board\]$' >/dev/null || fail "Enter on Start did not open the board"
e2e_focus_on "push button" "Row 8, column 5, empty"
sleep 0.5
e2e_find_board "$frame"

# A space's inside, within its border, as the screen shows it: a fingerprint of its pixels.
shot="$E2E_TMP/board.png"
look() { e2e_space_look "$shot" "$1"; } # space
e2e_screenshot "$shot"
unfocused=$(look 5) # empty, never focused
marked=$(look 0)
[ "$marked" != "$unfocused" ] || fail "the focused space 0 shows no focus mark"
e2e_key Right
e2e_focus_on "push button" "Row 8, column 6, empty" "Right did not move the focus to space 1"
sleep 0.3
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/keyboard-focus.png"
[ "$(look 1)" = "$marked" ] || fail "space 1 does not show the focus mark space 0 showed"
[ "$(look 0)" = "$unfocused" ] || fail "space 0 still shows a mark after the focus left it"
e2e_key Down
e2e_focus_on "push button" "Row 9, column 6, empty" "Down did not move the focus to space 4"

# Space places the turn's stone; a space's "Press" action does the same without the focus.
e2e_key space
e2e_heard $'^object:property-change:accessible-name\tpush button\tRow 9, column 6, red stone$'
e2e_heard $'^object:state-changed:showing=1\tnotification\tred stone$'
[ "$(e2e_atspi actions "push button" "Row 1, column 5, empty" | head -1)" = Press ] ||
    fail "a space does not offer Press first"
e2e_atspi do "push button" "Row 1, column 5, empty" Press || fail "a space's Press action failed"
e2e_heard $'^object:property-change:accessible-name\tpush button\tRow 1, column 5, red stone$'
e2e_focus_on "push button" "Row 9, column 6, red stone" "Press moved the focus"

# Tab past the spaces to "Get a Stone" and press it with Enter: the turn passes to GREEN,
# and the caption's new name is announced.
e2e_key --repeat 69 Tab
e2e_focus_on "push button" "Get a Stone" "Tab from space 4 did not reach Get a Stone after Start Game"
[ "$(e2e_atspi description "push button" "Get a Stone")" = "Shortcut: Ctrl+G" ] || fail "Get a Stone's description does not name its keys"
e2e_key Return
e2e_heard $'^object:property-change:accessible-name\tlabel\tPlayer: GREEN$'
e2e_heard $'^object:state-changed:showing=1\tnotification\tPlayer: GREEN$'
e2e_atspi find image "Current stone, green" >/dev/null ||
    fail "the current stone does not say green"

# Back on the board with Shift+Tab, Ctrl+G passes the turn and leaves the focus there.
e2e_key shift+Tab shift+Tab
e2e_focus_on "push button" "Row 10, column 8, empty"
e2e_key ctrl+g
e2e_heard $'^object:state-changed:showing=1\tnotification\tPlayer: RED$'
e2e_focus_on "push button" "Row 10, column 8, empty" "Ctrl+G moved the focus"
e2e_atspi find label "Player: RED" >/dev/null || fail "the caption does not read Player: RED"

# The board's own menu: "Exit" closes it. Then "About", "System Info..." with no tool: the
# message box is a window to a screen reader, and Enter closes it.
e2e_key F10 Right
e2e_focus_on "menu item" Exit
e2e_key Return
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the board's Exit did not close it"
e2e_key F10 Right Right
e2e_focus_on "menu item" About
e2e_key Return
e2e_focus_on "push button" OK "the About box did not take the focus on OK"
e2e_key Tab
e2e_focus_on "push button" "System Info..."
e2e_key Return
e2e_atspi wait alert Zandrel || fail "the message box is not a window on the bus"
e2e_heard $'^window:activate\talert\tZandrel$'
e2e_key Return
e2e_atspi gone alert Zandrel || fail "Enter did not close the message box"
e2e_focus_on "push button" "System Info..."
e2e_key Tab
e2e_focus_on link "http://brindlemoor.example/" "Tab did not reach the About box's link"
e2e_key Escape
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "Esc did not close the About box"

e2e_key F10 Right Right Right
e2e_focus_on "menu item" Exit
e2e_key Return
e2e_wait_program_end
[ "$E2E_STATUS" = 0 ] || fail "Exit ended the program with status $E2E_STATUS"
[ -n "${E2E_SHOTS:-}" ] && cp "$events" "$E2E_SHOTS/keyboard-events.log"
echo "PASS"
