#!/bin/bash
# The real program on desktops that are hard on it: no display at all, a small screen and a
# large scale, and no session bus. Each row is a function run on a fresh copy of the
# program's folder; the rows are listed at the bottom.
#   hostile_desktop.sh <build folder>
. "$(dirname "$0")/lib.sh"

build=$1
row=""
# Every failure names its row.
fail() {
    echo "FAIL: ${row:+$row: }$*" >&2
    exit 1
}

# No row may write into the real user's home.
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
# The desktop the developer runs the tests from must not leak into the rows.
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY XDG_SESSION_TYPE

# Switches to an X server with openbox whose screen has the given size ("640x480"),
# started the first time it is asked for.
declare -A displays=()
use_screen() {
    if [ -z "${displays[$1]:-}" ]; then
        E2E_SCREEN="$1x24" e2e_start_display
        displays[$1]=$DISPLAY
    fi
    export DISPLAY=${displays[$1]}
}

# A display number no X server answers on.
unused_display() {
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
    local screen=$1 scale=$2 program=$3 window long deep
    use_screen "$screen"
    export QT_SCALE_FACTOR=$scale
    # The window's frame inside the screen, and a screenshot of it kept in E2E_SHOTS.
    look_at() {
        expect_frame_inside "$1" "$2" $(( scale - 1 ))
        if [ -n "${E2E_SHOTS:-}" ]; then e2e_screenshot "$E2E_SHOTS/$row-$3.png"; fi
    }
    stop_program() {
        kill "$E2E_APP"
        wait "$E2E_APP" 2>/dev/null || true
    }

    printf 'no\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    window=$(e2e_wait_window '^License$') || fail "the License screen did not appear"
    sleep 1
    look_at "License screen" "$window" agreement
    stop_program

    printf 'yes\r\n' >"$program/agree.dat"
    e2e_start_program "$program/zandrel"
    e2e_wait_frame
    look_at "main frame" "$frame" frame
    stop_program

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
    local lines
    lines=$(lines_of_x "$window" "$scale")
    [ "$lines" -ge 2 ] || fail "the long name shows on $lines line(s) of its own: it is cut off"
    xdotool windowfocus --sync "$window" key Return
    e2e_wait_program_end
    [ "$E2E_STATUS" = 1 ] || fail "the message box ended the program with status $E2E_STATUS, not 1"
    unset QT_SCALE_FACTOR
}

# Every process still running whose environment holds this home: what a run left behind.
processes_of() {
    local pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "HOME=$1" && echo "$pid"
    done
    return 0
}

# Starts the program with the given home and runtime folder, waits for its frame, and
# leaves it through "Exit".
run_to_exit() {
    local program=$1 home=$2 runtime=$3
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    printf 'yes\r\n' >"$program/agree.dat"
    HOME=$home XDG_RUNTIME_DIR=$runtime e2e_start_program "$program/zandrel"
    e2e_wait_frame
}

exit_program() {
    e2e_click_menu "$frame" 4 # Exit
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "Exit ended the program with status $E2E_STATUS"
}

# --- The rows ---

# No X server at all, and one named that does not answer: one plain line and status 1,
# not Qt's advice to reinstall and an abort.
no_display() {
    local program=$1 out status display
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

small_screen() { every_window_inside 640x480 1 "$1"; }

# 1920 x 1080 at three times the size: a screen of 640 x 360 logical pixels.
large_scale() { every_window_inside 1920x1080 3 "$1"; }

# No session bus: libdbus would start one (dbus-launch and a dbus-daemon) that outlives the
# program and writes ~/.dbus. Where dbus-x11 is not installed, a stand-in on PATH, which
# libdbus runs in its place, leaves the same behind.
no_session_bus() {
    local program=$1 home="$E2E_TMP/bus-home" bin="$E2E_TMP/bus-bin" left
    use_screen 1024x768
    mkdir -p "$bin"
    cat >"$bin/dbus-launch" <<'EOF'
#!/bin/sh
mkdir -p "$HOME/.dbus/session-bus" && echo "started by the program" >"$HOME/.dbus/session-bus/stand-in"
sleep 600 </dev/null >/dev/null 2>&1 &
exit 1
EOF
    chmod +x "$bin/dbus-launch"
    PATH="$bin:$PATH" run_to_exit "$program" "$home" "$E2E_TMP/bus-runtime"
    sleep 1
    exit_program
    left=$(processes_of "$home")
    if [ -n "$left" ]; then
        local what
        what=$(for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done)
        kill $left 2>/dev/null || true
        fail "left running after the program ended: $what"
    fi
    [ ! -e "$home/.dbus" ] || fail "$home/.dbus was written"
}

# A session bus of the user's own, found at its usual place ($XDG_RUNTIME_DIR/bus) or by
# its address: the program still joins it, as a screen reader needs.
session_bus_kept() {
    local program=$1 runtime="$E2E_TMP/kept-runtime" bus pid joined
    use_screen 1024x768
    mkdir -p -m 700 "$runtime"
    bus=$(dbus-daemon --session --fork --address="unix:path=$runtime/bus" --print-address=1 --print-pid=1) ||
        fail "the session bus did not start"
    E2E_PIDS="$E2E_PIDS $(echo "$bus" | sed -n 2p)"
    for how in place address; do
        if [ "$how" = address ]; then
            DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p) run_to_exit "$program" "$E2E_TMP/kept-home" "$E2E_TMP/other-runtime"
        else
            run_to_exit "$program" "$E2E_TMP/kept-home" "$runtime"
        fi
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
        exit_program
    done
}

rows=(no_display small_screen large_scale no_session_bus session_bus_kept)
for row in "${rows[@]}"; do
    "$row" "$(e2e_copy_program "$build")"
    echo "$row: passed"
done
row=""
echo PASS
