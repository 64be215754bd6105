#!/bin/bash
# What a blind player hears: the real program played from the keyboard under Debian's
# Orca screen reader, on an X server and accessibility bus of the test's own. Orca must
# say the agreement's window and its options, the menu items F10 reaches, the space the
# focus is on, "red stone" after a placement and "Player: GREEN" after "Get a Stone".
#   screen_reader.sh <build folder> <the shipped agree.dat>
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_accessibility
e2e_start_screen_reader

program=$(e2e_copy_program "$1")
cp "$2" "$program/agree.dat"
e2e_speech_mark
e2e_start_program "$program/zandrel"

# Each key, then what Orca says after it.
press() {
    e2e_speech_mark
    xdotool key "$1"
}

license=$(e2e_wait_window '^License$') || fail "the License window did not appear"
xdotool windowfocus --sync "$license"
e2e_hear "^[^']*'License dialog"
press Tab
e2e_hear "'I accept terms of the  License\.'"
e2e_hear "'not selected radio button'"
press space
e2e_hear "'selected'"
press Down
e2e_hear "'I do not accept terms of the  License\.'"
press Up
e2e_hear "'I accept terms of the  License\.'"
press Tab
e2e_hear "'Next > push button"
press Return
e2e_hear "Welcome(\\])? frame"

press F10
e2e_hear "'Help\.'"
press Right
e2e_hear "'Start\.'"
press Return
e2e_hear "'Row 8, column 5, empty push button"
e2e_hear "'notification 2 players chosen\. No game is running"
press shift+Tab
e2e_hear "'2 players\\.'"
press Tab
e2e_hear "'Row 8, column 5, empty push button"
press Right
e2e_hear "'Row 8, column 6, empty push button"
press space
e2e_hear "'notification red stone"
press ctrl+g
e2e_hear "'notification Player: GREEN"
press ctrl+n
e2e_hear "'notification New game, 2 players\. [A-Z][a-z]* starts\."

# Through the score pad, backwards from the first space: each "Add" says its colour's score.
press Left
e2e_hear "'Row 8, column 5, "
xdotool key --delay 100 shift+Tab shift+Tab
press shift+Tab
e2e_hear "Score for blue: 0\\."
press shift+Tab
e2e_hear "Score for yellow: 0\\."
# The directions read as they open; their "Exit" gives the focus back to the "Add".
press F10
e2e_hear "'Directions\.'"
press Return
e2e_hear "Zandrel is an ancient game"
press F10
e2e_hear "'Exit\.'"
press Return
e2e_hear "'Add a win for yellow push button"

# Out through the menus: the board's "Exit", then the frame's.
press F10
e2e_hear "'Directions\.'"
press Right
e2e_hear "'Exit\.'"
press Return
e2e_hear "Welcome(\\])? frame"
press F10
xdotool key Right Right Right Return
e2e_wait_program_end
[ "$E2E_STATUS" = 0 ] || fail "Exit ended the program with status $E2E_STATUS"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_SPEECH" "$E2E_SHOTS/screen-reader-speech.log"
echo "PASS"
