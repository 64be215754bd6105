#!/bin/bash
# The real program in a hostile environment, a row per kind of trouble, each on a fresh
# copy of the program's folder: a folder named in bytes that are not UTF-8; a named pipe
# swapped in and out under a file's name while the program starts and while "Get a Stone"
# is pressed; root and a read-only agree.dat; a user without HOME; a relative
# XDG_DATA_HOME; every stone file broken in the middle of a game; and files within the
# size limits that once took seconds. The rows are listed at the bottom.
#   hostile_files.sh <build folder> <swap_names helper> <make_slow_inputs>
# E2E_ROWS picks rows by name (all by default); E2E_STARTS and E2E_CLICKS set how often
# the pipe is raced (20 and 40).
#
# "HOME unset" needs a user whose home in the password database is a folder of the test's
# own: the script runs in a mount namespace of its own, where a copy of /etc/passwd with
# that user is mounted over the real one, seen by nothing outside the test.
if [ -z "${E2E_OWN_MOUNTS+set}" ]; then
    if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
        E2E_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
    fi
    export E2E_OWN_MOUNTS=
fi
. "$(dirname "$0")/lib.sh"

build=$1 swap_names=$2 make_slow_inputs=$3
starts=${E2E_STARTS:-20} clicks=${E2E_CLICKS:-40}
e2e_start_display

# Stops the row's program, if it still runs.
stop_program() {
    kill "$E2E_APP" 2>/dev/null || true
    wait "$E2E_APP" 2>/dev/null || true
}

# Starts the program with the runner given before it, accepts the agreement and presses
# "Next >"; expects the frame.
accept_and_next() {
    local license
    e2e_start_program "$@"
    license=$(e2e_wait_window '^License$') || fail "$row: the License screen did not appear"
    sleep 0.5
    e2e_click_control "$license" 3480 6360 2655 255 # I accept
    sleep 0.2
    e2e_click_control "$license" 2640 7200 1815 615 # Next >
    e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "$row: accepting did not bring the frame"
}

# The file's content and mode, to compare.
state() {
    echo "$(md5sum <"$1" | cut -c1-32) $(stat -c %a "$1")"
}

# Presses "Get a Stone" on the open board.
get_a_stone() {
    e2e_click_twips "$board_left" "$board_top" 600 1200 1335 735
}

# Answers the program's message box with Enter, when one shows.
answer_any_box() {
    local box
    box=$(xdotool search --onlyvisible --name '^Zandrel$' 2>/dev/null | head -1) || true
    [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return 2>/dev/null
    return 0
}

# Its folder is "café" in Windows-1252: the byte E9 is not UTF-8. The agreement is read from
# there, and the answer written there: nothing is read or written in / instead.
row_odd_byte_folder() {
    local folder="$E2E_TMP/caf"$'\xe9' before_root
    mkdir "$folder"
    cp "$(e2e_copy_program "$build")"/* "$folder/"
    printf 'no\r\n' >"$folder/agree.dat"
    before_root=$(stat -c '%i %Y' /agree.dat 2>/dev/null || echo none)
    accept_and_next "$folder/zandrel"
    cmp -s "$folder/agree.dat" <(printf 'yes\r\n') || fail "$row: the answer was not kept in the program's own folder"
    [ "$(stat -c '%i %Y' /agree.dat 2>/dev/null || echo none)" = "$before_root" ] || fail "$row: /agree.dat was touched"
    stop_program
}

# Starts the renaming helper on the two names: swapper is its pid. The helper gets the
# first processor, at a higher priority, and a program started with racer the second, so
# that the two truly run at once even on a busy machine.
race() {
    taskset -c 0 nice -n -10 "$swap_names" "$1" "$2" &
    swapper=$!
    E2E_PIDS="$E2E_PIDS $swapper"
}
racer=(taskset -c 1)
[ "$(nproc)" -ge 2 ] || racer=()

# Waits up to 20 s for a window of the program's, looking every 50 ms.
shown() {
    local _
    for _ in $(seq 400); do
        xdotool search --onlyvisible --name '^Zandrel' >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "$1"
}

# A named pipe and agree.dat trade names as fast as a helper can rename them while the
# program starts: each start reads the answer or refuses the pipe, and none waits on it.
row_pipe_swap_at_start() {
    local program swapper i
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    mkfifo "$program/other"
    race "$program/agree.dat" "$program/other"
    for i in $(seq "$starts"); do
        e2e_start_program "${racer[@]}" "$program/zandrel"
        shown "$row: start $i of $starts showed nothing (waiting on the pipe?)"
        stop_program
    done
    kill "$swapper"
    echo "$row: $starts starts"
}

# The same with GREEN's stone file while "Get a Stone" is pressed again and again: the
# program stays with the players, who end the board with its "Exit".
row_pipe_swap_get_a_stone() {
    local program swapper i
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    mkfifo "$program/other"
    e2e_start_program "${racer[@]}" "$program/zandrel"
    e2e_wait_frame "$row: the Zandrel frame did not appear"
    e2e_open_board "$frame"
    race "$program/stone3.bmp" "$program/other"
    for i in $(seq "$clicks"); do
        get_a_stone
        sleep 0.1
        answer_any_box
    done
    kill "$swapper"
    sleep 0.5
    answer_any_box
    kill -0 "$E2E_APP" 2>/dev/null || fail "$row: the program ended"
    e2e_click_menu "$frame" 2 # the board's Exit
    e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "$row: the program no longer answers (waiting on the pipe?)"
    stop_program
    echo "$row: $clicks presses"
}

# Root is not stopped by a read-only agree.dat, but keeps to its mark: the answer goes to
# root's own data folder. A writable agree.dat that is replaced keeps its mode.
row_root_read_only_answer() {
    local program home mode
    [ "$(id -u)" = 0 ] || { echo "$row: skipped (not run as root)"; return 0; }
    for mode in 444 640; do
        home="$E2E_TMP/root-home-$mode"
        program=$(e2e_copy_program "$build")
        printf 'no\r\n' >"$program/agree.dat"
        chmod "$mode" "$program/agree.dat"
        accept_and_next env -u XDG_DATA_HOME HOME="$home" "$program/zandrel"
        stop_program
        if [ "$mode" = 444 ]; then
            [ "$(state "$program/agree.dat")" = "$(printf 'no\r\n' | md5sum | cut -c1-32) 444" ] ||
                fail "$row: the read-only agree.dat was changed: $(state "$program/agree.dat")"
            cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') ||
                fail "$row: the answer was not kept in root's data folder"
        else
            [ "$(state "$program/agree.dat")" = "$(printf 'yes\r\n' | md5sum | cut -c1-32) $mode" ] ||
                fail "$row: the answer did not replace agree.dat keeping its mode: $(state "$program/agree.dat")"
            [ ! -e "$home/.local/share/zandrel" ] || fail "$row: an answer was kept for root though agree.dat could be written"
        fi
    done
}

# A user started without HOME, in a folder it may not write: the answer goes to the data
# folder under the home the password database gives, not to //.local/share.
row_home_unset() {
    local program home runtime user=64999
    [ -n "$E2E_OWN_MOUNTS" ] || { echo "$row: skipped (no mount namespace of its own)"; return 0; }
    home="$E2E_TMP/home-of-$user"
    runtime="$E2E_TMP/runtime-of-$user"
    chmod 711 "$E2E_TMP"
    mkdir -p "$home" "$runtime"
    chown "$user:$user" "$home" "$runtime"
    chmod 700 "$runtime"
    cp /etc/passwd "$E2E_TMP/passwd"
    echo "zandrel-e2e:x:$user:$user::$home:/usr/sbin/nologin" >>"$E2E_TMP/passwd"
    mount --bind "$E2E_TMP/passwd" /etc/passwd || fail "$row: cannot mount the password file"
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod -R a+rX,a-w "$program"
    accept_and_next setpriv --reuid="$user" --regid="$user" --clear-groups \
        env -u HOME -u XDG_DATA_HOME XDG_RUNTIME_DIR="$runtime" "$program/zandrel"
    umount /etc/passwd
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') ||
        fail "$row: the answer was not kept in the home from the password database"
    stop_program
}

# XDG_DATA_HOME=share, relative, is invalid: the answer goes to ~/.local/share, not to a
# share folder in whatever folder the program was started from.
row_relative_xdg_data_home() {
    local program home="$E2E_TMP/home-xdg" started="$E2E_TMP/started-here"
    e2e_unprivileged_user "$home"
    mkdir "$started"
    chown nobody: "$started"
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod -R a+rX,a-w "$program"
    accept_and_next env --chdir="$started" "${E2E_AS_USER[@]}" XDG_DATA_HOME=share "$program/zandrel"
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') || fail "$row: the answer was not kept in ~/.local/share"
    [ ! -e "$started/share" ] || fail "$row: the answer went to the folder the program was started from"
    stop_program
}

# Three stones down and wins counted, then every stone file breaks: "Get a Stone" brings a
# message box titled "Zandrel", and after it the caption, the stone, the spaces and the
# scores are as they were, and the game goes on.
row_broken_stone_mid_game() {
    local program shot="$E2E_TMP/game.png" before after
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    e2e_wait_frame "$row: the Zandrel frame did not appear"
    e2e_open_board "$frame"
    get_a_stone
    sleep 0.3
    # Spaces 12, 33 and 11, then two wins for red and one for blue.
    for cell in "0 4" "4 0" "10 6"; do
        set -- $cell
        e2e_click_twips "$board_left" "$board_top" $(( 3360 + 480 * $2 )) $(( 1800 + 480 * $1 )) 495 495
        sleep 0.2
    done
    for add in 8280 8280 10680; do
        e2e_click_twips "$board_left" "$board_top" "$add" 1560 615 375
        sleep 0.2
    done
    sleep 0.3
    # The caption, the current stone, the spaces' rows and the counters, as shown.
    game() {
        e2e_screenshot "$shot"
        for part in "720 360 2655 375" "1080 2760 495 495" "3360 1800 5295 5295" "8160 1080 3495 495"; do
            set -- $part
            /usr/bin/convert "$shot" -crop "$(px "$3")x$(px "$4")+$(( board_left + $(px "$1") ))+$(( board_top + $(px "$2") ))" \
                +repage -depth 8 rgb:- | md5sum
        done
    }
    before=$(game)
    for n in 2 3 4 5; do echo "not a picture" >"$program/stone$n.bmp"; done
    get_a_stone
    box=$(e2e_wait_window '^Zandrel$') || fail "$row: no message box titled Zandrel"
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/$row.png"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.5
    kill -0 "$E2E_APP" 2>/dev/null || fail "$row: the program ended"
    after=$(game)
    [ "$after" = "$before" ] || fail "$row: the game changed"
    # Mended, the stone comes: the game goes on from where it was.
    cp "$build/stone3.bmp" "$program/"
    get_a_stone
    sleep 0.5
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" $(( board_left + $(px 1080) + 2 + 8 )) $(( board_top + $(px 2760) + 2 + 16 )))" = "0,255,0" ] ||
        fail "$row: GREEN's stone did not come once its file was mended"
    stop_program
}

# Files within the size limits that once took seconds: a JPEG of 80,000 scans as GREEN's
# stone, an agreement of 500,000 lines, refused with a message; an agreement of mixed
# directions in long lines, shown. Their times are measured by make bench.
row_slow_inputs() {
    local program slow="$E2E_TMP/slow"
    "$make_slow_inputs" "$slow" || fail "$row: the slow inputs could not be made"

    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    cp "$slow/stones/jpeg-80000-scans.jpg" "$program/stone3.bmp"
    e2e_start_program "$program/zandrel"
    e2e_wait_frame "$row: the Zandrel frame did not appear"
    e2e_open_board "$frame"
    get_a_stone
    box=$(e2e_wait_window '^Zandrel$') || fail "$row: the JPEG of 80,000 scans was not refused"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
    kill -0 "$E2E_APP" 2>/dev/null || fail "$row: the program ended over a stone file"
    stop_program

    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    cp "$slow/agreements/500000-lines.txt" "$program/license.txt"
    e2e_start_program "$program/zandrel"
    e2e_expect_error_box "$row (500,000 lines)"

    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    cp "$slow/agreements/mixed-directions-in-lines-of-10000.txt" "$program/license.txt"
    e2e_start_program "$program/zandrel"
    license=$(e2e_wait_window '^License$') || fail "$row: the agreement of mixed directions was not shown"
    sleep 0.5
    e2e_click_control "$license" 4920 7200 1575 615 # Cancel
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "$row: Cancel ended the program with status $E2E_STATUS"
}

rows="odd_byte_folder pipe_swap_at_start pipe_swap_get_a_stone root_read_only_answer home_unset
      relative_xdg_data_home broken_stone_mid_game slow_inputs"
for row in ${E2E_ROWS:-$rows}; do
    "row_$row"
    stop_program
    echo "$row: passed"
done
echo "PASS"
