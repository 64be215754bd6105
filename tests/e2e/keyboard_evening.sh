#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# A whole evening by keyboard on the real program, read back over the accessibility bus
# and from the screen: the option groups of the agreement and of the board, each one Tab
# stop entered at its chosen option, whose arrows move and choose; the focus given back to
# the space that had it when "Directions" closes (from the first space and from the last,
# after Tab has gone round the board), with the next Down moving from there and changing
# neither the player count nor a space; Ctrl+N starting a game with the focus staying; an
# accessibility action on the About box's "OK" doing nothing while a message box is open.
#   keyboard_evening.sh <build folder> <the shipped agree.dat>
. "$(dirname "$0")/lib.sh"

e2e_prepare_keyboard_play "$1" "$2"
events=$E2E_EVENTS
program=$E2E_PROGRAM
stubs=$E2E_STUBS
# Nothing on PATH: "System Info..." finds no tool and says so in a message box.
PATH="$stubs" e2e_start_program "$program/zandrel"

# Whether an option is chosen, as the bus tells it.
chosen() { e2e_atspi find "radio button" "$1" | grep -qw checked; }

# The agreement's group: nothing chosen, so Tab enters at the first option; Down moves to
# the second and chooses it, Up back; Tab leaves the group, Shift+Tab enters it again at
# the chosen option.
license=$(e2e_wait_window '^License$') || fail "the License window did not appear"
xdotool windowfocus --sync "$license"
e2e_focus_on text "License Agreement"
e2e_key Tab
e2e_focus_on "radio button" "I accept terms of the  License."
chosen "I accept terms of the  License." && fail "I accept was chosen before any key"
e2e_key Down
e2e_focus_on "radio button" "I do not accept terms of the  License."
chosen "I do not accept terms of the  License." || fail "Down did not choose I do not accept"
e2e_key Up
e2e_focus_on "radio button" "I accept terms of the  License."
chosen "I accept terms of the  License." || fail "Up did not choose I accept"
e2e_key Tab
e2e_focus_on "push button" "Next >" "Tab from the chosen option did not leave the group"
e2e_key shift+Tab
e2e_focus_on "radio button" "I accept terms of the  License." "Shift+Tab did not enter the group at its chosen option"
e2e_key Tab Return
frame=$(e2e_wait_frame "Next > did not accept the agreement") || exit 1

e2e_key F10 Right Return
e2e_wait_window '^Zandrel - \[Playing Board\]$' >/dev/null || fail "Enter on Start did not open the board"
space0="Row 8, column 5, empty"
space71="Row 10, column 8, empty"
e2e_focus_on "push button" "$space0"
sleep 0.5
e2e_find_board "$frame"

# The board's group: Shift+Tab from the first space lands on the chosen "2"; Down chooses
# "3"; Tab goes on to the first space.
e2e_key shift+Tab
e2e_focus_on "radio button" "2 players" "Shift+Tab from the first space did not land on the chosen option"
e2e_key Down
e2e_focus_on "radio button" "3 players"
chosen "3 players" || fail "Down did not choose 3 players"
e2e_key shift+Tab Tab
e2e_focus_on "radio button" "3 players" "Tab did not enter the group at its chosen option"
e2e_key Tab
e2e_focus_on "push button" "$space0" "Tab from the chosen option did not go round to the first space"

# A space's inside, within its border, as the screen shows it: a fingerprint of its pixels.
shot="$E2E_TMP/board.png"
look() { e2e_space_look "$shot" "$1"; } # space
e2e_screenshot "$shot"
unmarked=$(look 5)

# "Directions" and its "Exit" give the focus back to the space that had it; the next Down
# moves on from there, and the count and the spaces stay as they were.
back_from_directions() { # index name
    e2e_key F10 Return
    e2e_wait_window '^Zandrel - \[Help - Directions\]$' >/dev/null || fail "Enter on Directions did not open them"
    e2e_key F10 Return
    e2e_wait_window '^Zandrel - \[Playing Board\]$' >/dev/null || fail "the directions' Exit did not close them"
    e2e_focus_on "push button" "$2" "the focus did not come back to space $1 after the directions"
    sleep 0.3
    e2e_screenshot "$shot"
    [ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/focus-back-$1.png"
    [ "$(look "$1")" != "$unmarked" ] || fail "space $1 shows no focus mark after the directions"
    e2e_key Down
    e2e_atspi --timeout 1 wait-focus "radio button" "~players" 2>/dev/null && fail "Down after the directions went to an option"
    chosen "3 players" || fail "Down after the directions changed the player count"
    e2e_atspi find "push button" "~stone$" >/dev/null && fail "Down after the directions placed a stone"
    e2e_atspi focused | grep -q $'^push button\tRow ' || fail "Down after the directions left the board's spaces"
}
back_from_directions 0 "$space0"
# To the last space: round the board backwards, past the option group, the buttons and the stone.
e2e_key Up
e2e_focus_on "push button" "$space0"
e2e_key --repeat 10 shift+Tab
e2e_focus_on "push button" "$space71"
back_from_directions 71 "$space71"

# Ctrl+N starts a game of three from anywhere on the board; the focus stays.
e2e_atspi focused >"$E2E_TMP/before"
e2e_key ctrl+n
e2e_heard $'^object:state-changed:showing=1\tnotification\tNew game, 3 players\\. (Red|Green|Yellow) starts\\.$'
[ "$(e2e_atspi focused)" = "$(cat "$E2E_TMP/before")" ] || fail "Ctrl+N moved the focus"
[ "$(e2e_atspi description "push button" "Start Game")" = "Starts a new game. Shortcut: Ctrl+N" ] ||
    fail "Start Game's description does not name its keys"

# While the message box is open, an action on the About box's "OK" does nothing.
e2e_key F10 Right Return
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the board's Exit did not close it"
e2e_key F10 Right Right Return
e2e_focus_on "push button" OK "the About box did not take the focus on OK"
e2e_key Tab Return
e2e_atspi wait alert Zandrel || fail "System Info... showed no message box"
e2e_atspi do "push button" OK Press || fail "the About box's OK offers no Press"
sleep 0.5
e2e_atspi wait "push button" "System Info..." || fail "an action on OK closed the About box under the message box"
e2e_atspi find alert Zandrel >/dev/null || fail "an action on OK under it closed the message box"
e2e_key Return
e2e_atspi gone alert Zandrel || fail "Enter did not close the message box"
e2e_focus_on "push button" "System Info..." "the focus did not come back to System Info... after the message box"
e2e_atspi do "push button" OK Press
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "OK's action did not close the About box once the box was gone"

e2e_key F10 Right Right Right Return
e2e_wait_program_end
[ "$E2E_STATUS" = 0 ] || fail "Exit ended the program with status $E2E_STATUS"
[ -n "${E2E_SHOTS:-}" ] && cp "$events" "$E2E_SHOTS/keyboard-evening-events.log"
echo "PASS"
