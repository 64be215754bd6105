# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware

# Shared steps of the end-to-end tests, for the scripts that stay in the shell: each
# e2e_<step> runs that step of desktop.py (beside this file), which says what it does.
# Here is only what must happen in the test's own shell: its variables, the programs it
# starts and waits for, and the stop of everything at exit.
#
# Source it, then call e2e_start_display. Helpers print what they hand back, or leave it
# in E2E_ variables.

set -eu

# The program speaks English unless a test starts it in another language on purpose
# (LANGUAGE=de ... before the program): the developer's own locale changes nothing.
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES

E2E_PIDS=""
E2E_APP=""
E2E_ROW=""
E2E_TMP=$(mktemp -d)
export E2E_TMP
# A home of the test's own, gone with E2E_TMP: nothing the test starts reads or writes the
# developer's (the program prefers an answer kept there to the agree.dat beside it).
export HOME="$E2E_TMP/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
E2E_DESKTOP="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/desktop.py"

e2e_cleanup() {
    [ -z "${E2E_ORCA:-}" ] || e2e_stop_screen_reader
    local pid
    # shellcheck disable=SC2086 # one process id a word
    [ -z "${E2E_PIDS// /}" ] || _e2e stop $E2E_PIDS
    for pid in $E2E_PIDS; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Fails the test; a table's row in E2E_ROW is named first.
fail() {
    echo "FAIL: ${E2E_ROW:+$E2E_ROW: }$*" >&2
    exit 1
}

# A step of desktop.py; its failures name the table's row.
_e2e() { E2E_ROW=$E2E_ROW /usr/bin/python3 -B "$E2E_DESKTOP" "$@"; }
# A step that starts something: its variables are set in this shell.
_e2e_set() { local lines; lines=$(_e2e "$@") || exit 1; eval "$lines"; }

# The tables the build writes for these scripts (tests/e2e/CMakeLists.txt) lie in its
# tests/e2e folder; every script takes the build folder first.
if [ -z "${E2E_TABLES:-}" ] && [ -d "${1:-}/tests/e2e" ]; then
    E2E_TABLES=$(cd "$1/tests/e2e" && pwd)
fi
export E2E_TABLES="${E2E_TABLES:-}"

# The X server (E2E_SCREEN, E2E_DISPLAYS) with openbox; DISPLAY is set here.
e2e_start_display() { _e2e_set start_display "$E2E_TMP"; }
e2e_table() { _e2e table "$1" || exit 1; }
# <build folder> [folder]: prints the copy's folder.
e2e_copy_program() { _e2e copy_program "$@" || exit 1; }

# Starts the program in the background; its pid lands in E2E_APP.
e2e_start_program() {
    "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_APP=$!
    E2E_PIDS="$E2E_PIDS $E2E_APP"
}

# Stops the program, if it still runs, and forgets how it ended.
e2e_stop_program() {
    kill "$E2E_APP" 2>/dev/null || true
    wait "$E2E_APP" 2>/dev/null || true
}

# Waits up to 10 s for the program to end; its exit status lands in E2E_STATUS. Call it
# in the test's own shell, not in $(...): only the program's parent can wait for it.
e2e_wait_program_end() {
    local _
    for _ in $(seq 200); do kill -0 "$E2E_APP" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$E2E_APP" 2>/dev/null && fail "the program did not end"
    E2E_STATUS=0
    wait "$E2E_APP" || E2E_STATUS=$?
}

# <title pattern>: the id of a showing window whose title matches, waited for (20 s).
e2e_wait_window() { _e2e wait_window "$1"; }

# Waits for the program's frame ("Zandrel", with or without a child's caption) and lets it
# settle: prints its window id, or fails with the message given. Use as
# frame=$(e2e_wait_frame) || exit 1.
e2e_wait_frame() { e2e_wait_window '^Zandrel' || fail "${1:-the Zandrel frame did not appear}"; sleep 0.5; }

# Accepts the agreement on the License window given: "I accept", then "Next >".
e2e_accept_agreement() { e2e_click_control "$1" frmAgree Option1; sleep 0.2; e2e_click_control "$1" frmAgree Command1; }

# <frame> [label]: ends the program through the frame's "Exit" and expects status 0.
e2e_exit_program() {
    e2e_click_menu "$1" MDIForm1/mnuExit
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "${2:+$2: }Exit ended the program with status $E2E_STATUS"
}

# <label> [shot]: waits for the program's message box (titled "Zandrel"), saves a
# screenshot as E2E_SHOTS/<shot>.png when E2E_SHOTS is set, presses Enter, and expects the
# program to end with status 1.
e2e_expect_error_box() {
    local box
    box=$(e2e_wait_window '^Zandrel$') || fail "$1: no message box titled Zandrel"
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/${2:-$1}.png"
    xdotool windowfocus --sync "$box" key Return
    e2e_wait_program_end
    [ "$E2E_STATUS" = 1 ] || fail "$1: the program ended with status $E2E_STATUS, not 1"
}

# Windows, pixels and clicks: see desktop.py.
e2e_window_origin() { _e2e window_origin "$1"; }
e2e_screenshot() { import -window root "$1"; }
e2e_pixel() { _e2e pixel "$@"; }
e2e_find_in_row() { _e2e find_in_row "$@"; }
e2e_find_in_column() { _e2e find_in_column "$@"; }
e2e_click() { _e2e click "$1" "$2" || exit 1; }

# <window id> <item> [scale]: clicks an item of the frame's menu bar, found in the table by
# objectName: "Form1/mnuExit" in the board's menu, or "mnuExit" in the menu the frame's
# title says shows now; a number n, the n-th item of that menu, still serves old callers.
e2e_click_menu() { _e2e click_menu "$@" || exit 1; }

# <window> <control>, named by objectName as in control_places.txt: "x y width height"
# in logical pixels from the window's client area.
e2e_control() { _e2e control "$1" "$2" || exit 1; }
# <left> <top> <window> <control> [scale]: the control's middle on the screen.
e2e_control_centre() { _e2e control_centre "$@" || exit 1; }
# <window id> <window> <control>: clicks the control's middle.
e2e_click_control() { _e2e click_control "$@" || exit 1; }

# The open board: E2E_BOARD_LEFT and E2E_BOARD_TOP, the screen position of its client
# area, found on the screen in the frame given; E2E_BOARD_SCALE, the program's scale.
e2e_find_board() {
    local origin
    origin=$(_e2e find_board "$1" "$E2E_TMP") || exit 1
    read -r E2E_BOARD_LEFT E2E_BOARD_TOP <<<"$origin"
    E2E_BOARD_SCALE=${2:-1}
}

# <frame> [scale]: chooses "Start" in the frame's menu and finds the board it opens.
e2e_open_board() {
    e2e_click_menu "$1" MDIForm1/mnuStart "${2:-1}"
    e2e_wait_window 'Playing Board' >/dev/null || fail "Start did not open the board"
    sleep 0.5
    e2e_find_board "$1" "${2:-1}"
}

# On the board found: a control's box, its middle, a click there; a control's box as
# ImageMagick crops it, cut where a second control given below it starts; the point that
# shows a space's stone (0 to 71, or "current"; one line each of several), and a click on it.
_e2e_board() { _e2e "$1" "$E2E_BOARD_LEFT" "$E2E_BOARD_TOP" "$E2E_BOARD_SCALE" "${@:2}" || exit 1; }
e2e_board_box() { _e2e_board board_box "$1"; }
e2e_click_board() { _e2e_board click_board "$1"; }
e2e_board_crop() { _e2e_board board_crop "$@"; }
e2e_stone_point() { _e2e_board stone_point "$@"; }
# <screenshot> <space>: a fingerprint of the space's inside, within its border, as the
# screenshot shows it.
e2e_space_look() {
    local x y w h border=$E2E_PICTURE_BORDER
    read -r x y w h <<<"$(e2e_board_box "Picture1($2)")"
    /usr/bin/convert "$1" -crop "$(( w - 2 * border ))x$(( h - 2 * border ))+$(( x + border ))+$(( y + border ))" \
        +repage -depth 8 rgb:- | md5sum
}
e2e_click_space() { _e2e_board click_space "$1"; }
# <name>: a constant of the program's drawing, as control_places.txt holds it.
e2e_constant() { _e2e constant "$1" || exit 1; }
# The width of the border around a picture box's inside, as the program draws it.
# shellcheck disable=SC2034 # for the scripts
E2E_PICTURE_BORDER=$( [ -z "$E2E_TABLES" ] || _e2e constant pictureBorder 2>/dev/null || true)

# Makes the command that runs a program as the unprivileged user "nobody", as a user's
# session would start it: E2E_AS_USER, to put before the program. Its home is the given
# folder, made here and owned by that user; its runtime folder lies outside it. Tests run
# as root, whom permissions do not stop: this user is stopped by them.
e2e_unprivileged_user() {
    local home=$1 runtime="$E2E_TMP/nobody-runtime"
    chmod 711 "$E2E_TMP"
    mkdir -p "$home" "$runtime"
    chown nobody: "$home" "$runtime"
    chmod 700 "$runtime"
    E2E_AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime")
    "${E2E_AS_USER[@]}" xdpyinfo >/dev/null 2>&1 || fail "the unprivileged user may not use the X server $DISPLAY"
}

# The accessibility bus of the test's own; E2E_ATSPI is the command of atspi.py.
e2e_start_accessibility() { _e2e_set start_accessibility "$E2E_TMP" "$(dirname "$E2E_DESKTOP")/atspi.py"; }
# atspi.py's commands, on that bus.
e2e_atspi() { "${E2E_ATSPI[@]}" "$@"; }
# <role> <name> [message]: expects the focus on that accessible, as the bus tells it.
e2e_focus_on() { e2e_atspi wait-focus "$1" "$2" || fail "${3:-the focus is not on $1 '$2'}"; }
# <file>: every event the listener hears lands in it, one a line ("<event> TAB <role> TAB <name>").
e2e_listen_accessibility() { _e2e_set listen_accessibility "$1" "${E2E_ATSPI[1]}"; }
# <file> <extended regular expression>: waits up to 10 s for such a line.
e2e_wait_line() { _e2e wait_line "$1" "$2"; }
# <build folder> <agree.dat>: a keyboard player's start: a display, the accessibility bus
# listened to into E2E_EVENTS, and a copy of the program's folder (E2E_PROGRAM) with that
# answer; E2E_STUBS is an empty folder, to be the program's PATH.
e2e_prepare_keyboard_play() {
    e2e_start_display
    e2e_start_accessibility
    E2E_EVENTS="$E2E_TMP/events"
    e2e_listen_accessibility "$E2E_EVENTS"
    E2E_PROGRAM=$(e2e_copy_program "$1")
    cp "$2" "$E2E_PROGRAM/agree.dat"
    E2E_STUBS="$E2E_TMP/stubs"
    mkdir -p "$E2E_STUBS"
}
# <extended regular expression>: expects an event line of E2E_EVENTS ("<event> TAB <role>
# TAB <name>") within 10 s.
e2e_heard() { e2e_wait_line "$E2E_EVENTS" "$1" || fail "no event like '$1' came; heard: $(tail -5 "$E2E_EVENTS")"; }
# Keys, as a player types them.
e2e_key() { xdotool key --delay 40 "$@"; }

# Orca on the accessibility bus, saying everything into E2E_SPEECH; e2e_hear waits up to
# 20 s for it to say something that matches, after the last e2e_speech_mark.
e2e_start_screen_reader() { _e2e_set start_screen_reader "$E2E_TMP"; }
e2e_speech_mark() { E2E_SPEECH_SEEN=$(wc -l <"$E2E_SPEECH"); }
e2e_hear() { _e2e hear "$E2E_SPEECH" "$E2E_SPEECH_SEEN" "$1" || exit 1; }
e2e_stop_screen_reader() { _e2e stop_tree "$E2E_ORCA"; E2E_ORCA=""; }

# What a dock or task bar reads from a window on X11: <row> <window id> <class> <folder
# of <size>.png> [sizes]: the window's class and its icon, waited for up to 10 s.
e2e_check_window_identity() { _e2e check_window_identity "$@" || exit 1; }
# <desktop entry>: the StartupWMClass it names.
e2e_startup_wm_class() { _e2e startup_wm_class "$1" || exit 1; }

# [WIDTHxHEIGHT]: weston's headless compositor; WAYLAND_DISPLAY is set, DISPLAY unset.
e2e_start_wayland() { _e2e_set start_wayland "$E2E_TMP" "$@"; }
e2e_wayland_screenshot() { _e2e wayland_screenshot "$E2E_TMP" "$1" || exit 1; }
