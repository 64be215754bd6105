#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The real program in a hostile environment, a row per kind of trouble, each on a fresh
# copy of the program's folder: a folder named in bytes that are not UTF-8; a named pipe
# swapped in and out under a file's name while the program starts and while "Get a Stone"
# is pressed; root and a read-only agree.dat; a user without HOME; a relative
# XDG_DATA_HOME; every stone file broken in the middle of a game; files within the size
# limits that once took seconds; no display at all; a small screen and a large scale; no
# session bus, with nothing left running after the program ends, and a session bus that is
# there; closed standard streams, a file-size limit, few open files, too little memory or
# stack, a signal in the middle of a save and a save killed outright, two copies making the user's folder at once, umask
# 000, a user's folder that cannot be trusted, no XDG_RUNTIME_DIR, and a message naming a
# path of 4,000 bytes. The rows are listed at the bottom.
#   hostile_environment.sh <build folder> <swap_names helper> <make_slow_inputs> [row...]
# The rows named after the helpers, or in E2E_ROWS, run alone (all by default); E2E_STARTS
# and E2E_CLICKS set how often the pipe is raced (20 and 40).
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
shift 3
starts=${E2E_STARTS:-20} clicks=${E2E_CLICKS:-40}

# The desktop the developer runs the tests from must not leak into the rows.
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY XDG_SESSION_TYPE

# Switches to an X server with openbox whose screen has the given size ("640x480"),
# started the first time a row asks for it.
declare -A displays=()
use_screen() {
    if [ -z "${displays[$1]:-}" ]; then
        E2E_SCREEN="$1x24" e2e_start_display
        displays[$1]=$DISPLAY
    fi
    export DISPLAY=${displays[$1]}
}

# Starts the program with the runner given before it, accepts the agreement and presses
# "Next >"; expects the frame.
accept_and_next() {
    local license
    e2e_start_program "$@"
    license=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$license"
    e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "accepting did not bring the frame"
}

# The file's content and mode, to compare.
state() {
    echo "$(md5sum <"$1" | cut -c1-32) $(stat -c %a "$1")"
}

# Presses "Get a Stone" on the open board.
get_a_stone() {
    e2e_click_board Command2
}

# The board's spaces together, as ImageMagick crops them from a screenshot: "WxH+X+Y".
spaces_crop() {
    local table
    table=$(e2e_table control_places.txt) || exit 1
    awk -v left="$E2E_BOARD_LEFT" -v top="$E2E_BOARD_TOP" '$1 == "Form1" && $2 ~ /^Picture1\(/ {
            if (n++ == 0 || $3 < x0) x0 = $3; if (n == 1 || $4 < y0) y0 = $4
            if ($3 + $5 > x1) x1 = $3 + $5; if ($4 + $6 > y1) y1 = $4 + $6 }
        END { if (n != 72) exit 1; printf "%dx%d+%d+%d\n", x1 - x0, y1 - y0, left + x0, top + y0 }' "$table" ||
        fail "the table does not hold the board's 72 spaces"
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
    use_screen 1024x768
    e2e_copy_program "$build" "$folder" >/dev/null
    printf 'no\r\n' >"$folder/agree.dat"
    before_root=$(stat -c '%i %Y' /agree.dat 2>/dev/null || echo none)
    accept_and_next "$folder/zandrel"
    cmp -s "$folder/agree.dat" <(printf 'yes\r\n') || fail "the answer was not kept in the program's own folder"
    [ "$(stat -c '%i %Y' /agree.dat 2>/dev/null || echo none)" = "$before_root" ] || fail "/agree.dat was touched"
    e2e_stop_program
}

# Starts the renaming helper on the two names: E2E_SWAPPER is its pid. The helper gets the
# first processor, at a higher priority, and a program started with racer the second, so
# that the two truly run at once even on a busy machine.
race() {
    taskset -c 0 nice -n -10 "$swap_names" "$1" "$2" &
    E2E_SWAPPER=$!
    E2E_PIDS="$E2E_PIDS $E2E_SWAPPER"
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
    local program i
    use_screen 1024x768
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    mkfifo "$program/other"
    race "$program/agree.dat" "$program/other"
    for i in $(seq "$starts"); do
        e2e_start_program "${racer[@]}" "$program/zandrel"
        shown "start $i of $starts showed nothing (waiting on the pipe?)"
        e2e_stop_program
    done
    kill "$E2E_SWAPPER"
    echo "$E2E_ROW: $starts starts"
}

# The same with GREEN's stone file while "Get a Stone" is pressed again and again: the
# program stays with the players, who end the board with its "Exit".
row_pipe_swap_get_a_stone() {
    local program i frame
    use_screen 1024x768
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    mkfifo "$program/other"
    e2e_start_program "${racer[@]}" "$program/zandrel"
    frame=$(e2e_wait_frame) || exit 1
    e2e_open_board "$frame"
    race "$program/stone3.bmp" "$program/other"
    for i in $(seq "$clicks"); do
        get_a_stone
        sleep 0.1
        answer_any_box
    done
    kill "$E2E_SWAPPER"
    sleep 0.5
    answer_any_box
    kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended"
    e2e_click_menu "$frame" 2 # the board's Exit
    e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the program no longer answers (waiting on the pipe?)"
    e2e_stop_program
    echo "$E2E_ROW: $clicks presses"
}

# Root is not stopped by a read-only agree.dat, but keeps to its mark: the answer goes to
# root's own data folder. A writable agree.dat that is replaced keeps its mode.
row_root_read_only_answer() {
    local program home mode
    [ "$(id -u)" = 0 ] || { echo "$E2E_ROW: skipped (not run as root)"; return 0; }
    use_screen 1024x768
    for mode in 444 640; do
        home="$E2E_TMP/root-home-$mode"
        program=$(e2e_copy_program "$build")
        printf 'no\r\n' >"$program/agree.dat"
        chmod "$mode" "$program/agree.dat"
        accept_and_next env -u XDG_DATA_HOME HOME="$home" "$program/zandrel"
        e2e_stop_program
        if [ "$mode" = 444 ]; then
            [ "$(state "$program/agree.dat")" = "$(printf 'no\r\n' | md5sum | cut -c1-32) 444" ] ||
                fail "the read-only agree.dat was changed: $(state "$program/agree.dat")"
            cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') ||
                fail "the answer was not kept in root's data folder"
        else
            [ "$(state "$program/agree.dat")" = "$(printf 'yes\r\n' | md5sum | cut -c1-32) $mode" ] ||
                fail "the answer did not replace agree.dat keeping its mode: $(state "$program/agree.dat")"
            [ ! -e "$home/.local/share/zandrel" ] || fail "an answer was kept for root though agree.dat could be written"
        fi
    done
}

# A user started without HOME, in a folder it may not write: the answer goes to the data
# folder under the home the password database gives, not to //.local/share.
row_home_unset() {
    local program home runtime user=64999
    [ -n "$E2E_OWN_MOUNTS" ] || { echo "$E2E_ROW: skipped (no mount namespace of its own)"; return 0; }
    use_screen 1024x768
    home="$E2E_TMP/home-of-$user"
    runtime="$E2E_TMP/runtime-of-$user"
    chmod 711 "$E2E_TMP"
    mkdir -p "$home" "$runtime"
    chown "$user:$user" "$home" "$runtime"
    chmod 700 "$runtime"
    cp /etc/passwd "$E2E_TMP/passwd"
    echo "zandrel-e2e:x:$user:$user::$home:/usr/sbin/nologin" >>"$E2E_TMP/passwd"
    mount --bind "$E2E_TMP/passwd" /etc/passwd || fail "cannot mount the password file"
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod -R a+rX,a-w "$program"
    accept_and_next setpriv --reuid="$user" --regid="$user" --clear-groups \
        env -u HOME -u XDG_DATA_HOME XDG_RUNTIME_DIR="$runtime" "$program/zandrel"
    umount /etc/passwd
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') ||
        fail "the answer was not kept in the home from the password database"
    e2e_stop_program
}

# XDG_DATA_HOME=share, relative, is invalid: the answer goes to ~/.local/share, not to a
# share folder in whatever folder the program was started from.
row_relative_xdg_data_home() {
    local program home="$E2E_TMP/home-xdg" started="$E2E_TMP/started-here"
    use_screen 1024x768
    e2e_unprivileged_user "$home"
    mkdir "$started"
    chown nobody: "$started"
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod -R a+rX,a-w "$program"
    accept_and_next env --chdir="$started" "${E2E_AS_USER[@]}" XDG_DATA_HOME=share "$program/zandrel"
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') || fail "the answer was not kept in ~/.local/share"
    [ ! -e "$started/share" ] || fail "the answer went to the folder the program was started from"
    e2e_stop_program
}

# Three stones down and wins counted, then every stone file breaks: "Get a Stone" brings a
# message box titled "Zandrel", and after it the caption, the stone, the spaces and the
# scores are as they were, and the game goes on.
row_broken_stone_mid_game() {
    local program frame space add box shot="$E2E_TMP/game.png" before after
    use_screen 1024x768
    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    frame=$(e2e_wait_frame) || exit 1
    e2e_open_board "$frame"
    get_a_stone
    sleep 0.3
    # Spaces 12, 33 and 11, then two wins for red and one for blue.
    for space in 12 33 11; do
        e2e_click_space "$space"
        sleep 0.2
    done
    for add in Command4 Command4 Command7; do
        e2e_click_board "$add"
        sleep 0.2
    done
    sleep 0.3
    # The caption, the current stone, the spaces and the counters, as shown.
    game() {
        local part
        e2e_screenshot "$shot"
        for part in Label1 Picture2 "Label3 Command4" "Label4 Command5" "Label5 Command6" "Label6 Command7"; do
            /usr/bin/convert "$shot" -crop "$(e2e_board_crop $part)" +repage -depth 8 rgb:- | md5sum
        done
        /usr/bin/convert "$shot" -crop "$(spaces_crop)" +repage -depth 8 rgb:- | md5sum
    }
    before=$(game)
    for n in 2 3 4 5; do echo "not a picture" >"$program/stone$n.bmp"; done
    get_a_stone
    box=$(e2e_wait_window '^Zandrel$') || fail "no message box titled Zandrel"
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/$E2E_ROW.png"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.5
    kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended"
    after=$(game)
    [ "$after" = "$before" ] || fail "the game changed"
    # Mended, the stone comes: the game goes on from where it was.
    cp "$build/stone3.bmp" "$program/"
    get_a_stone
    sleep 0.5
    e2e_screenshot "$shot"
    [ "$(e2e_pixel "$shot" $(e2e_stone_point current))" = "0,255,0" ] ||
        fail "GREEN's stone did not come once its file was mended"
    e2e_stop_program
}

# Files within the size limits that once took seconds: a JPEG of 80,000 scans as GREEN's
# stone, an agreement of 500,000 lines, refused with a message; an agreement of mixed
# directions in long lines, shown. Their times are measured by make bench.
row_slow_inputs() {
    local program frame box license slow="$E2E_TMP/slow"
    use_screen 1024x768
    "$make_slow_inputs" "$slow" || fail "the slow inputs could not be made"

    program=$(e2e_copy_program "$build")
    printf 'yes\r\n' >"$program/agree.dat"
    cp "$slow/stones/jpeg-80000-scans.jpg" "$program/stone3.bmp"
    e2e_start_program "$program/zandrel"
    frame=$(e2e_wait_frame) || exit 1
    e2e_open_board "$frame"
    get_a_stone
    box=$(e2e_wait_window '^Zandrel$') || fail "the JPEG of 80,000 scans was not refused"
    xdotool windowfocus --sync "$box" key Return
    sleep 0.3
    kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended over a stone file"
    e2e_stop_program

    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    cp "$slow/agreements/500000-lines.txt" "$program/license.txt"
    e2e_start_program "$program/zandrel"
    e2e_expect_error_box "500,000 lines" "$E2E_ROW-500000-lines"

    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    cp "$slow/agreements/mixed-directions-in-lines-of-10000.txt" "$program/license.txt"
    e2e_start_program "$program/zandrel"
    license=$(e2e_wait_window '^License$') || fail "the agreement of mixed directions was not shown"
    sleep 0.5
    e2e_click_control "$license" frmAgree Command2 # Cancel
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "Cancel ended the program with status $E2E_STATUS"
}

# A display number no X server answers on.
unused_display() {
    local n
    for n in $(seq $(( 900 + $$ % 50 )) 999); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; return; }
    done
    fail "no unused display number"
}

# A window's outer frame, title bar and borders included, as "x y width height": the
# window the window manager put around it, just below the root.
frame_of() {
    local window=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') && [ "$parent" != "$root" ]; do
        window=$parent
    done
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } /Border width:/ { b = $NF } END { print x, y, w + 2 * b, h + 2 * b }'
}

# Fails unless the window's frame lies inside the screen's available area, or starts where
# the area starts along a side where it is the longer. At a scale above 1 the window's
# logical border may be a fraction of a pixel off: the slack allows that.
expect_frame_inside() {
    local name=$1 window=$2 slack=$3 x y w h ax ay aw ah
    read -r x y w h <<<"$(frame_of "$window")"
    read -r ax ay aw ah <<<"$(xprop -root _NET_WORKAREA | awk -F'[=,]' '{ print $2, $3, $4, $5 }')"
    along() { # start length area-start area-length
        if [ "$2" -ge "$4" ]; then
            [ "$1" -ge "$3" ] && [ "$1" -le $(( $3 + slack )) ]
        else
            [ "$1" -ge $(( $3 - slack )) ] && [ $(( $1 + $2 )) -le $(( $3 + $4 + slack )) ]
        fi
    }
    along "$x" "$w" "$ax" "$aw" || fail "the $name's frame ($w wide at x $x) leaves the screen's area ($aw wide at x $ax)"
    along "$y" "$h" "$ay" "$ah" || fail "the $name's frame ($h high at y $y) leaves the screen's area ($ah high at y $ay)"
}

# The lines of text in a message box that hold nothing but x's: short runs of dark rows
# (the letter's height, no capital, slash or quote) in the box's text area, right of its
# icon and above its button. Prints their number.
lines_of_x() {
    local box=$1 scale=$2 shot="$E2E_TMP/box.png" x y w h
    read -r x y <<<"$(e2e_window_origin "$box")"
    read -r w h <<<"$(xwininfo -id "$box" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')"
    e2e_screenshot "$shot"
    /usr/bin/convert "$shot" -crop "$(( w - 60 * scale ))x$(( h - 45 * scale ))+$(( x + 60 * scale ))+$y" +repage \
        -colorspace Gray -depth 8 txt:- |
        awk -v tall=$(( 8 * scale )) -v start=-1 'NR > 1 { split($1, p, /[,:]/); r = p[2] + 0; v = $2; gsub(/[()]/, "", v);
                if (v + 0 < 110) ink[r] = 1; if (r > last) last = r }
            END { for (r = 0; r <= last + 1; r++) {
                      if (r in ink) { if (start < 0) start = r }
                      else if (start >= 0) { if (r - start <= tall) n++; start = -1 } }
                  print n + 0 }'
}

# The agreement, the frame, and a message box naming a long path, each started on its own
# on the given screen at the given scale: every frame inside the screen, and the long name
# in the box wrapped onto lines of its own, none of it cut off.
every_window_inside() {
    local screen=$1 scale=$2 program window frame long deep lines
    use_screen "$screen"
    program=$(e2e_copy_program "$build")
    export QT_SCALE_FACTOR=$scale
    # The window's frame inside the screen, and a screenshot of it kept in E2E_SHOTS.
    look_at() {
        expect_frame_inside "$1" "$2" $(( scale - 1 ))
        if [ -n "${E2E_SHOTS:-}" ]; then e2e_screenshot "$E2E_SHOTS/$E2E_ROW-$3.png"; fi
    }

    printf 'no\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    window=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
    sleep 1
    look_at "License screen" "$window" agreement
    e2e_stop_program

    printf 'yes\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    frame=$(e2e_wait_frame) || exit 1
    look_at "main frame" "$frame" frame
    e2e_stop_program

    # A folder name of 250 x's, with no blank or slash to break it at: "Cannot read
    # ".../xxx...xxx/license.txt"".
    long=$(printf 'x%.0s' $(seq 250))
    deep="$program/$long"
    mkdir "$deep"
    cp "$program/zandrel" "$program/stone"*.bmp "$deep/"
    printf 'no\r\n' >"$deep/agree.dat"
    e2e_start_program "$deep/zandrel"
    window=$(e2e_wait_window '^Zandrel$') || fail "no message box for the missing license.txt"
    sleep 1
    look_at "message box" "$window" message
    # Cut off, the name would fill one line at most.
    lines=$(lines_of_x "$window" "$scale")
    [ "$lines" -ge 2 ] || fail "the long name shows on $lines line(s) of its own: it is cut off"
    xdotool windowfocus --sync "$window" key Return
    e2e_wait_program_end
    [ "$E2E_STATUS" = 1 ] || fail "the message box ended the program with status $E2E_STATUS, not 1"
    unset QT_SCALE_FACTOR
}

# Every process still running whose environment holds this home: what a run left behind.
processes_of() {
    local pid environ
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "HOME=$1" && echo "$pid"
    done
    return 0
}

# Starts the program with the given home and runtime folder, straight to its frame.
start_with_home() {
    local program=$1 home=$2 runtime=$3
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    printf 'yes\r\n' >"$program/agree.dat"
    HOME=$home XDG_RUNTIME_DIR=$runtime e2e_start_program "$program/zandrel"
}

# No X server at all, and one named that does not answer: one plain line and status 1,
# not Qt's advice to reinstall and an abort.
row_no_display() {
    local program out status display
    program=$(e2e_copy_program "$build")
    status=0
    out=$(env -u DISPLAY "$program/zandrel" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "without DISPLAY the program ended with status $status, not 1"
    [ "$out" = 'Zandrel: cannot open a display: DISPLAY is not set' ] || fail "without DISPLAY it said: $out"

    display=$(unused_display)
    status=0
    out=$(DISPLAY=$display "$program/zandrel" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "with DISPLAY=$display the program ended with status $status, not 1"
    [ "$out" = "Zandrel: cannot open the display \"$display\"" ] || fail "with DISPLAY=$display it said: $out"
}

row_small_screen() { every_window_inside 640x480 1; }

# 1920 x 1080 at three times the size: a screen of 640 x 360 logical pixels.
row_large_scale() { every_window_inside 1920x1080 3; }

# No session bus: libdbus would start one (dbus-launch and a dbus-daemon) that outlives the
# program and writes ~/.dbus. Where dbus-x11 is not installed, a stand-in on PATH, which
# libdbus runs in its place, leaves the same behind.
row_no_session_bus() {
    local program frame home="$E2E_TMP/bus-home" bin="$E2E_TMP/bus-bin" left what pid
    use_screen 1024x768
    program=$(e2e_copy_program "$build")
    mkdir -p "$bin"
    cat >"$bin/dbus-launch" <<'EOF'
#!/bin/sh
mkdir -p "$HOME/.dbus/session-bus" && echo "started by the program" >"$HOME/.dbus/session-bus/stand-in"
sleep 600 </dev/null >/dev/null 2>&1 &
exit 1
EOF
    chmod +x "$bin/dbus-launch"
    PATH="$bin:$PATH" start_with_home "$program" "$home" "$E2E_TMP/bus-runtime"
    frame=$(e2e_wait_frame) || exit 1
    sleep 1
    e2e_exit_program "$frame"
    left=$(processes_of "$home")
    if [ -n "$left" ]; then
        what=$(for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done)
        kill $left 2>/dev/null || true
        fail "left running after the program ended: $what"
    fi
    [ ! -e "$home/.dbus" ] || fail "$home/.dbus was written"
}

# A session bus of the user's own, found at its usual place ($XDG_RUNTIME_DIR/bus) or by
# its address: the program still joins it, as a screen reader needs.
row_session_bus_kept() {
    local program frame runtime="$E2E_TMP/kept-runtime" bus pid joined how name _
    use_screen 1024x768
    program=$(e2e_copy_program "$build")
    mkdir -p -m 700 "$runtime"
    bus=$(dbus-daemon --session --fork --address="unix:path=$runtime/bus" --print-address=1 --print-pid=1) ||
        fail "the session bus did not start"
    E2E_PIDS="$E2E_PIDS $(echo "$bus" | sed -n 2p)"
    for how in place address; do
        if [ "$how" = address ]; then
            DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p) start_with_home "$program" "$E2E_TMP/kept-home" "$E2E_TMP/other-runtime"
        else
            start_with_home "$program" "$E2E_TMP/kept-home" "$runtime"
        fi
        frame=$(e2e_wait_frame) || exit 1
        joined=no
        for _ in $(seq 40); do
            for name in $(dbus-send --bus="unix:path=$runtime/bus" --print-reply --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus.ListNames | awk -F'"' '/string ":/ { print $2 }'); do
                pid=$(dbus-send --bus="unix:path=$runtime/bus" --print-reply --dest=org.freedesktop.DBus \
                    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                    awk '/uint32/ { print $2 }')
                [ "$pid" = "$E2E_APP" ] && joined=yes
            done
            [ "$joined" = yes ] && break
            sleep 0.25
        done
        [ "$joined" = yes ] || fail "the program did not join the session bus found by its $how"
        e2e_exit_program "$frame"
    done
}

# Everything under the folders, "name mode size" a line ("dir" for a folder's size), to
# compare what a run left.
files_under() {
    local folder
    for folder in "$@"; do
        [ -e "$folder" ] || continue
        find "$folder" -mindepth 1 \( -type d -printf "$folder/%P %m dir\n" \) -o -printf "$folder/%P %m %s\n"
    done | sort
    return 0
}

# Fails when a process of the row's program (by its home) still runs.
expect_nothing_running() {
    local left
    left=$(processes_of "$1")
    [ -z "$left" ] || { kill $left 2>/dev/null || true; fail "still running after the program ended: $left"; }
}

# A copy of the program whose agree.dat says "no", its folder read-only so that the answer
# goes to the user's data folder when asked. Prints its path.
fresh_program() {
    local program
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod 644 "$program/agree.dat"
    [ "${1:-}" = read-only ] && chmod a-w "$program"
    echo "$program"
}

# Standard error closed, and then all three standard streams, with Qt's logging of its
# display plugin on so that it writes once the display's connection is open (as a warning
# would): the agreement shows, and the answer is kept.
row_closed_standard_streams() {
    local program home="$E2E_TMP/closed-home" license frame closed
    use_screen 1024x768
    for closed in error all; do
        program=$(fresh_program)
        mkdir -p "$home"
        if [ "$closed" = error ]; then
            env -u XDG_RUNTIME_DIR QT_LOGGING_RULES='qt.qpa.*=true' HOME="$home" "$program/zandrel" </dev/null >/dev/null 2>&- &
        else
            env -u XDG_RUNTIME_DIR QT_LOGGING_RULES='qt.qpa.*=true' HOME="$home" "$program/zandrel" <&- >&- 2>&- &
        fi
        E2E_APP=$!
        E2E_PIDS="$E2E_PIDS $E2E_APP"
        license=$(e2e_wait_window '^License$') ||
            fail "$closed closed: no window (hung on the display's connection?)"
        sleep 0.5
        e2e_accept_agreement "$license"
        frame=$(e2e_wait_frame) || exit 1
        e2e_exit_program "$frame" "$closed closed"
        cmp -s "$program/agree.dat" <(printf 'yes\r\n') || fail "$closed closed: the answer was not kept"
        expect_nothing_running "$home"
    done
}

# A file-size limit of 0 (ulimit -f 0): "Next >" brings a message box, not a kill by
# SIGXFSZ; nothing is written in either folder, and no folder is made.
row_file_size_limit() {
    local program home="$E2E_TMP/fsize-home" before license
    use_screen 1024x768
    program=$(fresh_program)
    mkdir -p "$home"
    before=$(files_under "$program" "$home")
    e2e_start_program bash -c 'ulimit -f 0 && exec env HOME="$1" "$2"' - "$home" "$program/zandrel"
    license=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$license"
    e2e_expect_error_box "ulimit -f 0" "$E2E_ROW"
    [ "$(files_under "$program" "$home")" = "$before" ] ||
        fail "the files changed: $(diff <(echo "$before") <(files_under "$program" "$home"))"
    expect_nothing_running "$home"
}

# Few open files allowed (ulimit -n 12, soft and hard): one line on standard error and
# status 1 before any window, nothing written. At the fewest the program needs, it plays.
row_few_open_files() {
    local program home="$E2E_TMP/nofile-home" before out status frame
    use_screen 1024x768
    program=$(fresh_program read-only)
    mkdir -p "$home"
    before=$(files_under "$program" "$home")
    status=0
    out=$(timeout 20 bash -c 'ulimit -n 12 && exec env HOME="$1" "$2"' - "$home" "$program/zandrel" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "with ulimit -n 12 the program ended with status $status, not 1"
    [ "$out" = "Zandrel: only 12 files may be open at once (ulimit -n); the program needs 64" ] ||
        fail "with ulimit -n 12 it said: $out"
    [ "$(files_under "$program" "$home")" = "$before" ] || fail "the files changed"

    accept_and_next bash -c 'ulimit -n 64 && exec env HOME="$1" "$2"' - "$home" "$program/zandrel"
    frame=$(e2e_wait_frame) || exit 1
    e2e_open_board "$frame"
    get_a_stone
    sleep 0.5
    kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended with 64 files allowed"
    e2e_stop_program
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') || fail "the answer was not kept with 64 files allowed"
    expect_nothing_running "$home"
}

# Too little memory (ulimit -v) or stack (ulimit -s) for Qt: one line on standard error and
# status 1, not a hang or a crash. As soft limits only, they are raised, and the program runs.
row_low_memory_and_stack() {
    local program home="$E2E_TMP/memory-home" limit out status want
    use_screen 1024x768
    program=$(fresh_program)
    mkdir -p "$home"
    for limit in "-v 100000" "-s 64"; do
        # AddressSanitizer reserves terabytes of address space before the program starts.
        if [ "$limit" = "-v 100000" ] && ldd "$program/zandrel" | grep -q libasan; then
            echo "$E2E_ROW: ulimit -v skipped (built with AddressSanitizer)"
            continue
        fi
        case $limit in
        -v*) want="Zandrel: only 100000 KiB of memory may be used (ulimit -v); the program needs 262144" ;;
        -s*) want="Zandrel: the stack may grow to only 64 KiB (ulimit -s); the program needs 256" ;;
        esac
        status=0
        out=$(timeout 20 bash -c "ulimit $limit && exec env HOME=\"\$1\" \"\$2\"" - "$home" "$program/zandrel" 2>&1) || status=$?
        [ "$status" = 1 ] || fail "with ulimit $limit the program ended with status $status, not 1"
        [ "$out" = "$want" ] || fail "with ulimit $limit it said: $out"
        accept_and_next bash -c "ulimit -S $limit && exec env HOME=\"\$1\" \"\$2\"" - "$home" "$program/zandrel"
        e2e_stop_program
        printf 'no\r\n' >"$program/agree.dat"
    done
    expect_nothing_running "$home"
}

# The program under strace, its every fdatasync held back 3 s so that a signal lands in the
# middle of a save, while its new file is written and has no name yet: the started
# program's pid is the child of strace's.
SLOW_SAVE=(strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:delay_enter=3000000)

# Whether the program (by its pid) is writing a save in the folder given: its temporary
# file, made without a name (O_TMPFILE), is open, waited for up to 2.5 s (the save is held 3 s).
save_under_way() {
    local _
    for _ in $(seq 25); do
        ls -l "/proc/$1/fd" 2>/dev/null | grep -qF -- "-> $2/#" && return 0
        sleep 0.1
    done
    return 1
}

# The program's pid under the command started last, once it runs.
started_pid() {
    local child _
    for _ in $(seq 100); do
        child=$(pgrep -P "$E2E_APP" | head -1)
        [ -n "$child" ] && { echo "$child"; return 0; }
        sleep 0.05
    done
    fail "the program did not start under $1"
}

# SIGTERM, SIGHUP and SIGINT in the middle of the save: the save is finished first, and then
# the program ends by the signal. Nothing is left but the answer, whole, and the folders that
# hold it.
row_signal_mid_save() {
    local program home license signal place saving pid before left
    use_screen 1024x768
    command -v strace >/dev/null || fail "strace is not installed (make deps)"
    for signal in TERM HUP INT; do
        # Beside the program, and in the user's data folder, which the save makes first.
        for place in beside user; do
            home="$E2E_TMP/signal-home-$signal-$place"
            mkdir -p "$home"
            if [ "$place" = beside ]; then
                program=$(fresh_program)
                saving=$program
            else
                program=$(fresh_program read-only)
                saving=$home/.local/share/zandrel
            fi
            before=$(files_under "$program" "$home")
            # A program started in the background ignores SIGINT: env gives it back its default.
            e2e_start_program "${SLOW_SAVE[@]}" env --default-signal=INT HOME="$home" "$program/zandrel"
            pid=$(started_pid strace)
            license=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
            sleep 0.5
            e2e_accept_agreement "$license"
            save_under_way "$pid" "$saving" || fail "SIG$signal, $place: no save under way to interrupt"
            kill -"$signal" "$pid"
            e2e_wait_program_end
            [ "$E2E_STATUS" = $(( 128 + $(kill -l "$signal") )) ] ||
                fail "SIG$signal, $place: the program ended with status $E2E_STATUS, not by the signal"
            cmp -s "$saving/agree.dat" <(printf 'yes\r\n') || fail "SIG$signal, $place: the answer is not whole"
            left=$(diff <(echo "$before") <(files_under "$program" "$home") | grep '^>' |
                grep -v -e '/agree\.dat [0-7]* 5$' -e '/\.local 700 dir$' -e '/\.local/share 700 dir$' -e '/\.local/share/zandrel 700 dir$') &&
                fail "SIG$signal, $place left: $left"
            expect_nothing_running "$home"
        done
    done
}

# A save killed outright (SIGKILL) leaves nothing: its new file had no name yet, and agree.dat
# is the old one, whole. What a save under a name (on a disk without unnamed files, or
# between naming and renaming) leaves is removed at the next start, and only that: not a
# file of the same form that a running program is writing (it holds a lock on it), a link,
# or a file of another name.
row_leftover_from_crash() {
    local program home="$E2E_TMP/crash-home" license pid alive kept
    use_screen 1024x768
    program=$(fresh_program)
    mkdir -p "$home"
    e2e_start_program "${SLOW_SAVE[@]}" env HOME="$home" "$program/zandrel"
    pid=$(started_pid strace)
    license=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$license"
    save_under_way "$pid" "$program" || fail "no save under way to kill"
    kill -KILL "$pid"
    e2e_wait_program_end
    [ -z "$(ls "$program" | grep -v -x -f "$(e2e_table program_files.txt)")" ] || fail "the killed save left: $(ls "$program")"
    cmp -s "$program/agree.dat" <(printf 'no\r\n') || fail "agree.dat changed"

    echo "ye" >"$program/agree.dat.KilLed"
    # A writer that holds its lock for as long as it runs.
    (exec 9>"$program/agree.dat.BusyXy" && flock 9 && exec sleep 600) &
    alive=$!
    E2E_PIDS="$E2E_PIDS $alive"
    ln -s agree.dat "$program/agree.dat.LinkXy"
    echo "kept" >"$program/agree.dat.saving-notes"
    HOME=$home e2e_start_program "$program/zandrel"
    e2e_wait_window '^License$' >/dev/null || fail "the License screen did not appear"
    e2e_stop_program
    [ ! -e "$program/agree.dat.KilLed" ] || fail "agree.dat.KilLed was not removed"
    for kept in agree.dat.BusyXy agree.dat.LinkXy agree.dat.saving-notes; do
        [ -e "$program/$kept" ] || [ -L "$program/$kept" ] || fail "$kept was removed"
    done
    kill "$alive"
    cmp -s "$program/agree.dat" <(printf 'no\r\n') || fail "agree.dat changed"
}

# Two copies make the user's data folder at the same moment: the first is held just
# before it makes the folder, while the second makes it and saves; both go on.
row_racing_copies() {
    local program home="$E2E_TMP/race-home" first first_starter second window pid _
    use_screen 1024x768
    program=$(fresh_program read-only)
    mkdir -p "$home"
    e2e_start_program strace -f -qq -o /dev/null -e trace=mkdir -e inject=mkdir:delay_enter=3000000 \
        env HOME="$home" "$program/zandrel"
    first=$(started_pid strace)
    first_starter=$E2E_APP
    window=$(e2e_wait_window '^License$') || fail "the first License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$window"
    sleep 0.5
    HOME=$home e2e_start_program "$program/zandrel"
    second=$E2E_APP
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$second" --name '^License$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the second License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$window"
    for pid in "$second" "$first"; do
        for _ in $(seq 200); do
            xdotool search --onlyvisible --pid "$pid" --name '^Zandrel - ' >/dev/null 2>&1 && break
            kill -0 "$pid" 2>/dev/null || fail "copy $pid ended instead of going on"
            sleep 0.1
        done
        xdotool search --onlyvisible --pid "$pid" --name '^Zandrel - ' >/dev/null 2>&1 || fail "copy $pid did not go on"
    done
    kill "$first" "$second"
    wait "$first_starter" "$second" 2>/dev/null || true
    [ "$(files_under "$home")" = "$home/.local 700 dir
$home/.local/share 700 dir
$home/.local/share/zandrel 700 dir
$home/.local/share/zandrel/agree.dat 600 5" ] || fail "the data folder holds: $(files_under "$home")"
    cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') || fail "the answer is not whole"
}

# umask 000: the user's folders are 0700 and the answer 0600; an agree.dat replaced beside
# the program keeps its mode (0640).
row_umask_000() {
    local program home="$E2E_TMP/umask-home"
    use_screen 1024x768
    program=$(fresh_program read-only)
    mkdir -p "$home"
    accept_and_next bash -c 'umask 000 && exec env HOME="$1" "$2"' - "$home" "$program/zandrel"
    e2e_stop_program
    [ "$(files_under "$home")" = "$home/.local 700 dir
$home/.local/share 700 dir
$home/.local/share/zandrel 700 dir
$home/.local/share/zandrel/agree.dat 600 5" ] || fail "the data folder holds: $(files_under "$home")"

    program=$(fresh_program)
    chmod 640 "$program/agree.dat"
    accept_and_next bash -c 'umask 000 && exec env HOME="$1" "$2"' - "$home-2" "$program/zandrel"
    e2e_stop_program
    [ "$(state "$program/agree.dat")" = "$(printf 'yes\r\n' | md5sum | cut -c1-32) 640" ] ||
        fail "agree.dat did not keep its mode: $(state "$program/agree.dat")"
    [ -z "$(ls "$program" | grep -v -x -f "$(e2e_table program_files.txt)")" ] || fail "files were left beside agree.dat"
}

# A per-user folder that cannot be trusted is not written: a link to nothing, a link to
# another user's folder that anyone may write, a folder of another user's, and one of the
# user's own that others may write. Each is refused with a message, status 1, as it was.
row_untrusted_user_folder() {
    local program home="$E2E_TMP/trust-home" data kind other="$E2E_TMP/other-users" license before
    [ "$(id -u)" = 0 ] || { echo "$E2E_ROW: skipped (not run as root)"; return 0; }
    use_screen 1024x768
    data="$home/.local/share/zandrel"
    for kind in dangling-link link-to-others others-folder open-to-others; do
        rm -rf "$home" "$other"
        mkdir -p "$home/.local/share" "$other"
        chmod 777 "$other"
        chown nobody: "$other"
        case $kind in
        dangling-link) ln -s "$E2E_TMP/nowhere" "$data" ;;
        link-to-others) ln -s "$other" "$data" ;;
        others-folder) mkdir -m 700 "$data" && chown nobody: "$data" ;;
        open-to-others) mkdir "$data" && chmod 777 "$data" ;;
        esac
        program=$(fresh_program read-only)
        before=$(files_under "$program" "$home" "$other" "$E2E_TMP/nowhere")
        HOME=$home e2e_start_program "$program/zandrel"
        license=$(e2e_wait_window '^License$') || fail "$kind: the License screen did not appear"
        sleep 0.5
        e2e_accept_agreement "$license"
        e2e_expect_error_box "$kind" "$E2E_ROW-$kind"
        [ "$(files_under "$program" "$home" "$other" "$E2E_TMP/nowhere")" = "$before" ] || fail "$kind: the files changed"
    done
}

# XDG_RUNTIME_DIR unset: nothing is made in the temporary folder (TMPDIR, here one of the
# row's own, and /tmp) nor anywhere but agree.dat's folder.
row_no_runtime_folder() {
    local program home="$E2E_TMP/runtime-home" tmp="$E2E_TMP/tmpdir" user before tmp_had
    use_screen 1024x768
    user=$(id -un)
    program=$(fresh_program)
    mkdir -p "$home" "$tmp"
    [ -e "/tmp/runtime-$user" ] && echo "$E2E_ROW: /tmp/runtime-$user is there already; the row looks in TMPDIR"
    tmp_had=$([ -e "/tmp/runtime-$user" ] && echo yes || echo no)
    before=$(files_under "$home" "$tmp")
    accept_and_next env -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$tmp" "$program/zandrel"
    e2e_stop_program
    [ "$(files_under "$home" "$tmp")" = "$before" ] || fail "made: $(files_under "$home" "$tmp")"
    [ "$tmp_had" = yes ] || [ ! -e "/tmp/runtime-$user" ] || { rm -rf "/tmp/runtime-$user"; fail "/tmp/runtime-$user was made"; }
    cmp -s "$program/agree.dat" <(printf 'yes\r\n') || fail "the answer was not kept"
}

# A message naming a path of about 4,000 bytes on a 640 x 480 screen: the box fits on the
# screen, and Enter (its OK) closes it.
row_long_path_message() {
    local program deep part box w h aw ah _
    use_screen 640x480
    program=$(e2e_copy_program "$build")
    part=$(printf 'folder-%.0s' $(seq 27))
    deep=$program
    while [ ${#deep} -lt 3800 ]; do deep="$deep/$part"; done
    mkdir -p "$deep"
    cp "$program/zandrel" "$program/stone"*.bmp "$deep/"
    printf 'no\r\n' >"$deep/agree.dat"
    e2e_start_program "$deep/zandrel"
    box=$(e2e_wait_window '^Zandrel$') || fail "no message box for the missing license.txt"
    sleep 1
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/$E2E_ROW.png"
    expect_frame_inside "message box" "$box" 0
    # Inside means whole here: no side longer than the screen's area, OK included.
    read -r _ _ w h <<<"$(frame_of "$box")"
    read -r _ _ aw ah <<<"$(xprop -root _NET_WORKAREA | awk -F'[=,]' '{ print $2, $3, $4, $5 }')"
    [ "$w" -le "$aw" ] && [ "$h" -le "$ah" ] || fail "the box (${w}x$h) is larger than the screen's area (${aw}x$ah)"
    xdotool windowfocus --sync "$box" key Return
    e2e_wait_program_end
    [ "$E2E_STATUS" = 1 ] || fail "the message box ended the program with status $E2E_STATUS, not 1"
}

all="odd_byte_folder pipe_swap_at_start pipe_swap_get_a_stone root_read_only_answer home_unset
      relative_xdg_data_home broken_stone_mid_game slow_inputs no_display small_screen large_scale
      no_session_bus session_bus_kept closed_standard_streams file_size_limit few_open_files
      low_memory_and_stack signal_mid_save leftover_from_crash racing_copies umask_000
      untrusted_user_folder no_runtime_folder long_path_message"
rows=${*:-${E2E_ROWS:-$all}}
for E2E_ROW in $rows; do
    declare -F "row_$E2E_ROW" >/dev/null || fail "no such row; the rows are: $(echo $all)"
    "row_$E2E_ROW"
    e2e_stop_program
    echo "$E2E_ROW: passed"
done
E2E_ROW=""
echo "PASS"
