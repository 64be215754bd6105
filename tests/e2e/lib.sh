# Shared steps of the end-to-end tests: an X server of the test's own with a window
# manager, a throwaway copy of the program's folder, clicks on the program's controls, and
# pixels read back from the screen.
#
# Source it, then call e2e_start_display. Everything started is stopped on exit. Helpers
# keep their variables local; what they hand back they print, or leave in E2E_ variables.

set -eu

# The program speaks English unless a test starts it in another language on purpose
# (LANGUAGE=de ... before the program): the developer's own locale changes nothing.
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES

E2E_PIDS=""
E2E_APP=""
E2E_ROW=""
E2E_TMP=$(mktemp -d)

e2e_cleanup() {
    local pid
    [ -z "${E2E_ORCA:-}" ] || e2e_stop_screen_reader
    for pid in $E2E_PIDS; do kill "$pid" 2>/dev/null || true; done
    for pid in $E2E_PIDS; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Fails the test; a table's row in E2E_ROW is named first.
fail() {
    echo "FAIL: ${E2E_ROW:+$E2E_ROW: }$*" >&2
    exit 1
}

# The X display numbers the tests may take: E2E_DISPLAYS, "FIRST-LAST" (100-539 unless set),
# so that they can keep clear of other X servers on the machine. Each test starts at a
# number of its own within the range (from its process id, so that parallel tests rarely
# race for one) and tries up to 41 numbers from there. Prints the numbers to try.
e2e_display_numbers() {
    local range=${E2E_DISPLAYS:-100-539} first last count start
    [[ "$range" =~ ^([0-9]+)-([0-9]+)$ ]] || fail "E2E_DISPLAYS must be FIRST-LAST, as 100-539, not '$range'"
    first=$(( 10#${BASH_REMATCH[1]} )) last=$(( 10#${BASH_REMATCH[2]} ))
    [ "$first" -le "$last" ] || fail "E2E_DISPLAYS: $first is beyond $last"
    count=$(( last - first + 1 ))
    [ "$count" -gt 41 ] && count=41
    start=$(( first + $$ % (last - first + 2 - count) ))
    seq "$start" $(( start + count - 1 ))
}

# Starts Xvfb on a free display, 1024 x 768 (or E2E_SCREEN) at depth 24 for exact colours, and openbox,
# so windows are decorated and maximised as on a desktop.
e2e_start_display() {
    local numbers n xvfb _
    numbers=$(e2e_display_numbers) || exit 1
    for n in $numbers; do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
        xvfb=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && break
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.05
        done
        # Lost the race for this number to another server: try the next.
        kill -0 "$xvfb" 2>/dev/null || continue
        E2E_PIDS="$E2E_PIDS $xvfb"
        xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on :$n"
        openbox >"$E2E_TMP/openbox.log" 2>&1 &
        E2E_PIDS="$E2E_PIDS $!"
        export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
        # The window manager is up once it has claimed the root window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.05
        done
        fail "openbox did not start"
    done
    fail "no free X display number among $(echo $numbers)"
}

# The tables the build writes for these scripts (tests/e2e/CMakeLists.txt) lie in its
# tests/e2e folder; every script, and bench/run, takes the build folder first.
if [ -z "${E2E_TABLES:-}" ] && [ -d "${1:-}/tests/e2e" ]; then
    E2E_TABLES=$(cd "$1/tests/e2e" && pwd)
fi

# A table the build writes for these scripts, found in E2E_TABLES: prints its path.
e2e_table() {
    local file="${E2E_TABLES:-}/$1"
    [ -n "${E2E_TABLES:-}" ] && [ -s "$file" ] || fail "no table $1 in E2E_TABLES='${E2E_TABLES:-}': build the e2e_tables target"
    echo "$file"
}

# Copies the program and the files beside it, as the build lists them, into a fresh
# folder: the given one (made here), or a new one under the test's folder. Prints its path.
e2e_copy_program() {
    local build_dir=$1 dest=${2:-} list file
    list=$(e2e_table program_files.txt) || exit 1
    if [ -n "$dest" ]; then mkdir -p "$dest"; else dest=$(mktemp -d "$E2E_TMP/program.XXXXXX"); fi
    while read -r file; do
        [ -e "$build_dir/$file" ] || fail "$build_dir/$file is missing: build the program and its data"
        cp "$build_dir/$file" "$dest/"
    done <"$list"
    echo "$dest"
}

# Stops the program, if it still runs, and forgets how it ended.
e2e_stop_program() {
    kill "$E2E_APP" 2>/dev/null || true
    wait "$E2E_APP" 2>/dev/null || true
}

# Starts the program in the background; its pid lands in E2E_APP.
e2e_start_program() {
    "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_APP=$!
    E2E_PIDS="$E2E_PIDS $E2E_APP"
}

# Waits up to 10 s for the program to end; its exit status lands in E2E_STATUS. Call it
# in the test's own shell, not in $(...): only the program's parent can wait for it.
e2e_wait_program_end() {
    local _
    for _ in $(seq 200); do
        kill -0 "$E2E_APP" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$E2E_APP" 2>/dev/null && fail "the program did not end"
    E2E_STATUS=0
    wait "$E2E_APP" || E2E_STATUS=$?
}

# Waits (up to 20 s) for a window whose title matches the pattern; prints its id, or fails.
# xdotool gives up with an X error when a window it is looking at goes away meanwhile
# (another one closing), so it is asked again until the time is up.
e2e_wait_window() {
    local deadline=$(( SECONDS + 20 )) id
    while [ "$SECONDS" -lt "$deadline" ]; do
        id=$(timeout $(( deadline - SECONDS + 1 )) xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "FAIL: no window titled like '$1' within 20 s" >&2
    return 1
}

# Waits for the program's frame ("Zandrel", with or without a child's caption) and lets it
# settle: prints its window id, or fails with the message given. Use as
# frame=$(e2e_wait_frame) || exit 1.
e2e_wait_frame() {
    local frame
    frame=$(e2e_wait_window '^Zandrel') || fail "${1:-the Zandrel frame did not appear}"
    sleep 0.5
    echo "$frame"
}

# Accepts the agreement on the License window given: "I accept", then "Next >".
e2e_accept_agreement() {
    e2e_click_control "$1" frmAgree Option1
    sleep 0.2
    e2e_click_control "$1" frmAgree Command1
}

# Ends the program through the frame's "Exit" and expects status 0; the label names the
# case in failures.
e2e_exit_program() {
    local frame=$1 label=${2:-}
    e2e_click_menu "$frame" 4
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "${label:+$label: }Exit ended the program with status $E2E_STATUS"
}

# Waits for the program's error message box (titled "Zandrel"), saves a screenshot of it
# as E2E_SHOTS/<shot>.png when E2E_SHOTS is set, presses Enter, and expects the program to
# end with status 1. The label names the case in failures.
e2e_expect_error_box() {
    local label=$1 shot=${2:-$1} box
    box=$(e2e_wait_window '^Zandrel$') || fail "$label: no message box titled Zandrel"
    [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/$shot.png"
    xdotool windowfocus --sync "$box" key Return
    e2e_wait_program_end
    [ "$E2E_STATUS" = 1 ] || fail "$label: the program ended with status $E2E_STATUS, not 1"
}

# The screen position of a window's top-left corner: "x y".
e2e_window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

e2e_screenshot() {
    import -window root "$1"
}

# The colour of one pixel of a screenshot as "r,g,b".
e2e_pixel() {
    /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# The first point, going right from x 0 along row y, whose colour is r,g,b: prints x.
e2e_find_in_row() {
    local shot=$1 y=$2 colour=$3
    /usr/bin/convert "$shot" -crop "x1+0+$y" +repage -depth 8 txt:- |
        awk -v want="($colour)" 'NR > 1 { split($1, p, /[,:]/); c = $2; gsub(/ /, "", c);
            if (index(c, want) == 1) { print p[1]; exit } }'
}

# The first point, going down from y 0 along column x, whose colour is r,g,b: prints y.
e2e_find_in_column() {
    local shot=$1 x=$2 colour=$3
    /usr/bin/convert "$shot" -crop "1x+$x+0" +repage -depth 8 txt:- |
        awk -v want="($colour)" 'NR > 1 { split($1, p, /[,:]/); c = $2; gsub(/ /, "", c);
            if (index(c, want) == 1) { print p[2]; exit } }'
}

# The screen position of the board's client area inside the frame, once the board shows:
# the first light-yellow pixels below and right of the frame's corner. Prints "x y".
e2e_board_origin() {
    local shot="$E2E_TMP/board-origin.png" fx fy top left
    read -r fx fy <<<"$(e2e_window_origin "$1")"
    e2e_screenshot "$shot"
    top=$(e2e_find_in_column "$shot" $(( fx + 5 )) "255,255,192")
    [ -n "$top" ] || return 1
    left=$(e2e_find_in_row "$shot" $(( top + 5 )) "255,255,192")
    [ -n "$left" ] || return 1
    echo "$left $top"
}

# Clicks at a screen position. "mousemove --sync" waits for the pointer to move, so to
# the place the pointer already is it stalls for 15 s: click there without moving.
e2e_click() {
    if [ "$(xdotool getmouselocation | awk '{ print $1, $2 }')" = "x:$1 y:$2" ]; then
        xdotool click 1
    else
        xdotool mousemove --sync "$1" "$2" click 1
    fi
}

# The menu bar's items, read from the screen: the dark runs of text along the bar's middle
# row, split where a gap is wider than a word space (8 pixels, or the 4th argument).
# Prints one "x" (item centre) a line.
e2e_menu_items() {
    local shot=$1 left=$2 row=$3 gap=${4:-8}
    /usr/bin/convert "$shot" -crop "x1+0+$row" +repage -depth 8 txt:- |
        awk -v left="$left" -v gap="$gap" 'NR > 1 { split($1, p, /[,:]/); x = p[1]; if (x < left) next;
            c = $2; gsub(/[() ]/, "", c); split(c, v, ",");
            dark = (v[1] + v[2] + v[3]) < 300;
            if (dark) { if (start == "" || x - last > gap) { if (start != "") print int((start + last) / 2); start = x } last = x } }
            END { if (start != "") print int((start + last) / 2) }'
}

# Clicks the n-th item (from 1) of the menu bar of a window (the frame: Help, Start, About,
# Exit; the board's: Directions, Exit); the bar's text lies about 10 pixels below the top
# of the client area, times the program's scale (1 unless given).
e2e_click_menu() {
    local window=$1 n=$2 scale=${3:-1} shot="$E2E_TMP/menu.png" wx wy row x
    read -r wx wy <<<"$(e2e_window_origin "$window")"
    e2e_screenshot "$shot"
    row=$(( wy + 10 * scale ))
    x=$(e2e_menu_items "$shot" "$wx" "$row" $(( 8 * scale )) | sed -n "${n}p")
    [ -n "$x" ] || fail "menu item $n not found"
    e2e_click "$x" "$row"
}

# Finds the open board on the screen: sets E2E_BOARD_LEFT and E2E_BOARD_TOP to the screen
# position of its client area, and E2E_BOARD_SCALE to the program's scale (1 unless given).
e2e_find_board() {
    local origin
    origin=$(e2e_board_origin "$1") || fail "the board's background was not found"
    read -r E2E_BOARD_LEFT E2E_BOARD_TOP <<<"$origin"
    E2E_BOARD_SCALE=${2:-1}
}

# Chooses "Start" in the frame's menu and finds the board it opens, as e2e_find_board.
e2e_open_board() {
    local frame=$1 scale=${2:-1}
    e2e_click_menu "$frame" 2 "$scale"
    e2e_wait_window 'Playing Board' >/dev/null || fail "Start did not open the board"
    sleep 0.5
    e2e_find_board "$frame" "$scale"
}

# Where a control of one of the program's windows sits, as the program places it: "x y
# width height" in logical pixels from the window's client area. The window and control
# are named by their objectName, as in the table the build writes: frmAgree (Option1 "I
# accept", Command1 "Next >", Command2 "Cancel"), Form1 (the board: Command1 "Start Game",
# Command2 "Get a Stone", Command4-7 the "Add" buttons, Label1 the caption, Label3-6 the
# counters, Picture2 the current stone, Picture1(0)-Picture1(71) the spaces), frmAbout.
e2e_control() {
    local window=$1 name=$2 table place
    table=$(e2e_table control_places.txt) || exit 1
    place=$(awk -v w="$window" -v n="$name" '$1 == w && $2 == n { print $3, $4, $5, $6; exit }' "$table")
    [ -n "$place" ] || fail "$window has no control $name in $table"
    echo "$place"
}

# A control's box on the screen, "x y width height", given the screen position of its
# window's client area and the program's scale (1 unless given).
e2e_control_box() {
    local left=$1 top=$2 window=$3 name=$4 scale=${5:-1} place x y w h
    place=$(e2e_control "$window" "$name") || exit 1
    read -r x y w h <<<"$place"
    echo $(( left + scale * x )) $(( top + scale * y )) $(( scale * w )) $(( scale * h ))
}

# The middle of a control on the screen: "x y". Arguments as e2e_control_box.
e2e_control_centre() {
    local box x y w h
    box=$(e2e_control_box "$@") || exit 1
    read -r x y w h <<<"$box"
    echo $(( x + w / 2 )) $(( y + h / 2 ))
}

# Clicks the middle of a control of a top-level window: its X window id, then the window's
# and the control's names (see e2e_control).
e2e_click_control() {
    local id=$1 window=$2 name=$3 origin point
    origin=$(e2e_window_origin "$id")
    point=$(e2e_control_centre $origin "$window" "$name") || exit 1
    e2e_click $point
}

# The board found by e2e_open_board or e2e_find_board: a control's box on the screen, its
# middle, and a click there.
e2e_board_box() { e2e_control_box "$E2E_BOARD_LEFT" "$E2E_BOARD_TOP" Form1 "$1" "$E2E_BOARD_SCALE"; }
e2e_board_centre() { e2e_control_centre "$E2E_BOARD_LEFT" "$E2E_BOARD_TOP" Form1 "$1" "$E2E_BOARD_SCALE"; }
e2e_click_board() {
    local point
    point=$(e2e_board_centre "$1") || exit 1
    e2e_click $point
}

# A board control's box as ImageMagick crops it from a screenshot: "WxH+X+Y"; cut where a
# second control given below it starts (a counter shares its lowest row with its "Add").
e2e_board_crop() {
    local box x y w h below _
    box=$(e2e_board_box "$1") || exit 1
    read -r x y w h <<<"$box"
    if [ -n "${2:-}" ]; then
        box=$(e2e_board_box "$2") || exit 1
        read -r _ below _ _ <<<"$box"
        h=$(( below - y ))
    fi
    echo "${w}x$h+$x+$y"
}

# A picture box shows its picture inside a border of 2 pixels; a stone's disc covers the
# picture's pixel 8,16 (left of its mark). Prints that point on the screen for a space (0
# to 71) or for "current", the current stone.
E2E_PICTURE_BORDER=2
e2e_stone_point() {
    local name="Picture1($1)" box x y _
    [ "$1" = current ] && name=Picture2
    box=$(e2e_board_box "$name") || exit 1
    read -r x y _ _ <<<"$box"
    echo $(( x + E2E_BOARD_SCALE * (E2E_PICTURE_BORDER + 8) )) $(( y + E2E_BOARD_SCALE * (E2E_PICTURE_BORDER + 16) ))
}

# Clicks a space (0 to 71) on its stone's point.
e2e_click_space() {
    local point
    point=$(e2e_stone_point "$1") || exit 1
    e2e_click $point
}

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

# The accessibility bus, as a desktop session has it: a session bus of the test's own
# (its socket in the test's folder), the accessibility bus launcher and the AT-SPI
# registry on it, and the program told to speak to them. Settings are kept in memory, and
# the home and data folders are the test's. Nothing here needs an X server: a Wayland
# test uses the same steps. Run programs on the bus after this; everything is stopped at
# exit. Sets E2E_ATSPI to the driver's command.
e2e_start_accessibility() {
    local dir="$E2E_TMP/session" address _
    mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache"
    export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache"
    export GSETTINGS_BACKEND=memory
    : "${XDG_RUNTIME_DIR:=$E2E_TMP/runtime}"
    export XDG_RUNTIME_DIR
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"

    dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus" --print-address=1 >"$dir/address" 2>"$dir/dbus.log" &
    E2E_PIDS="$E2E_PIDS $!"
    for _ in $(seq 100); do
        address=$(head -1 "$dir/address" 2>/dev/null || true)
        [ -n "$address" ] && break
        sleep 0.05
    done
    [ -n "$address" ] || fail "the session bus did not start: $(cat "$dir/dbus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$address

    # The launcher starts the accessibility bus; the registry is started on it by the
    # first program that asks for it, so ask for it here, before the program.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/launcher.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    E2E_ATSPI=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py")
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' 2>"$dir/registry.log" ||
        fail "the accessibility registry did not answer: $(cat "$dir/registry.log" "$dir/launcher.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts the driver's listener in the background: every event it hears lands in the
# given file, one a line ("<event> TAB <role> TAB <name>").
e2e_listen_accessibility() {
    local _
    "${E2E_ATSPI[@]}" listen "$1" 2>"$1.err" &
    E2E_PIDS="$E2E_PIDS $!"
    for _ in $(seq 100); do
        grep -q '^listening' "$1" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "the accessibility listener did not start: $(cat "$1.err")"
}

# Waits (up to 10 s) for a line of the file that matches the extended regular expression.
e2e_wait_line() {
    local file=$1 pattern=$2 _
    for _ in $(seq 200); do
        grep -Eq -- "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# Starts Debian's Orca screen reader on the accessibility bus, with settings of its own in
# the test's folder and no speech server (nothing is heard; every utterance is logged as a
# "SPEECH OUTPUT:" line in E2E_SPEECH). Orca writes its log in blocks to a file, so it runs
# under script(1), writing to a terminal line by line. Orca refuses to start while another
# Orca of the same user runs anywhere on the machine: wait for that one to end. Call after
# e2e_start_accessibility.
e2e_start_screen_reader() {
    local dir="$E2E_TMP/orca" deadline=$(( SECONDS + 120 )) _
    mkdir -p "$dir/prefs"
    E2E_SPEECH="$dir/speech.log"
    while :; do
        : >"$E2E_SPEECH"
        SPEECHD_CMD="$dir/no-speech-server" script -qfec "orca -u '$dir/prefs' --debug-file /dev/tty" "$E2E_SPEECH" \
            </dev/null >"$dir/script.log" 2>&1 &
        E2E_ORCA=$!
        E2E_PIDS="$E2E_PIDS $E2E_ORCA"
        for _ in $(seq 400); do
            grep -q "SPEECH OUTPUT: 'Screen reader on" "$E2E_SPEECH" && return 0
            kill -0 "$E2E_ORCA" 2>/dev/null || break
            sleep 0.05
        done
        kill "$E2E_ORCA" 2>/dev/null || true
        wait "$E2E_ORCA" 2>/dev/null || true
        grep -q "Another screen reader process is already running" "$E2E_SPEECH" && [ "$SECONDS" -lt "$deadline" ] &&
            { sleep 2; continue; }
        fail "Orca did not start: $(tail -3 "$E2E_SPEECH")"
    done
}

# Marks the place in Orca's log after which the next e2e_hear looks.
e2e_speech_mark() {
    E2E_SPEECH_SEEN=$(wc -l <"$E2E_SPEECH")
}

# Waits (up to 20 s) for Orca to say something that matches the extended regular
# expression, after the last mark; fails with what it said instead.
e2e_hear() {
    local _
    for _ in $(seq 400); do
        tail -n +"$(( E2E_SPEECH_SEEN + 1 ))" "$E2E_SPEECH" | grep "SPEECH OUTPUT: '" | grep -Eq -- "$1" && return 0
        sleep 0.05
    done
    fail "Orca did not say '$1'; it said: $(tail -n +"$(( E2E_SPEECH_SEEN + 1 ))" "$E2E_SPEECH" | grep -o "SPEECH OUTPUT: '[^']*'" | tr '\n' ' ')"
}

# Ends Orca (it stops on the hang-up of its terminal) and waits for it to be gone.
e2e_stop_screen_reader() {
    local pids="" more="$E2E_ORCA" pid _
    while [ -n "$more" ]; do
        pids="$pids $more"
        more=$(for pid in $more; do pgrep -P "$pid" || true; done)
    done
    kill "$E2E_ORCA" 2>/dev/null || true
    wait "$E2E_ORCA" 2>/dev/null || true
    for pid in $pids; do
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill "$pid" 2>/dev/null || true
    done
    E2E_ORCA=""
}

# What a dock or task bar reads from a window on X11: its class (WM_CLASS) and its icon
# (_NET_WM_ICON).

# A PNG as _NET_WM_ICON holds it: one ARGB number a pixel, a line each.
e2e_argb_pixels() {
    /usr/bin/convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

# Splits a window's _NET_WM_ICON (width, height, then one ARGB number a pixel, for each
# picture) into files icon-<width>x<height> in the given folder; prints the sizes.
e2e_split_icons() {
    xprop -len 100000000 -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ',' '\n' |
        tr -d ' ' | awk -v dir="$2" '/^[0-9]+$/ { v[++n] = $1 }
            END { i = 1; while (i + 1 <= n) { w = v[i]; h = v[i + 1]; f = dir "/icon-" w "x" h; print w "x" h
                  for (k = 0; k < w * h; k++) print v[i + 2 + k] > f; close(f); i += 2 + w * h } }'
}

# The number of pixels that differ, given "got want" ARGB pairs. The window system keeps
# icons with premultiplied alpha, so a colour may be off by the rounding of that (at most
# one step of the premultiplied value); the colour of a fully transparent pixel is nothing.
e2e_differing_pixels() {
    awk 'function channel(v, k) { return int(v / 2 ^ (8 * k)) % 256 }
        { a = channel($1, 3); if (a != channel($2, 3)) { bad++; next }
          for (k = 0; k < 3; k++) { d = channel($1, k) - channel($2, k); if (d < 0) d = -d; if (d * a > 255) { bad++; next } } }
        END { print bad + 0 }'
}

# The StartupWMClass a desktop entry names; fails when it names none.
e2e_startup_wm_class() {
    local class
    class=$(sed -n 's/^StartupWMClass=//p' "$1")
    [ -n "$class" ] || fail "$1 names no StartupWMClass"
    echo "$class"
}

# Checks a window's class and icon. $1: what is checked, for the messages; $2: the window's
# id; $3: the class it must have; $4: a folder of pictures, <size>.png, which the icon's
# pictures of those sizes must be; $5: the sizes the icon must come to have, smallest first,
# as "48x48 64x64" (unless given: sizes of the pictures in the folder). The icon may change
# once the program runs, so it is read until it has them, for up to 10 s.
e2e_check_window_identity() {
    local row=$1 window=$2 wm_class=$3 icons=$4 want_sizes=${5:-} class size sizes dir bad deadline=$(( SECONDS + 10 ))
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
    [ "$class" = "$wm_class" ] || fail "$row: the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"

    dir="$E2E_TMP/icons-$row"
    mkdir -p "$dir"
    while :; do
        rm -f "$dir"/icon-*
        sizes=$(e2e_split_icons "$window" "$dir" | sort -n | tr "\n" " ")
        [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || [ "$SECONDS" -ge "$deadline" ] || { sleep 0.2; continue; }
        break
    done
    [ -n "$sizes" ] || fail "$row: the window has no icon"
    [ -z "$want_sizes" ] || [ "$sizes" = "$want_sizes " ] || fail "$row: the window's icon has the sizes '$sizes', not '$want_sizes'"
    for size in $sizes; do
        if [ "${size%x*}" = "${size#*x}" ] && [ -f "$icons/${size%x*}.png" ]; then
            bad=$(paste "$dir/icon-$size" <(e2e_argb_pixels "$icons/${size%x*}.png") | e2e_differing_pixels)
            [ "$bad" = 0 ] || fail "$row: $bad pixels of the window's $size icon differ from $icons/${size%x*}.png"
        elif [ -z "$want_sizes" ]; then
            fail "$row: the window's icon of $size is none of the sizes in $icons"
        fi
    done
    echo "$row: class $class, icons $sizes"
}

# A Wayland desktop of the test's own: weston's headless compositor drawing with pixman
# (real pixels, no graphics card), WIDTH x HEIGHT (1024 x 768 unless given), its socket in
# the test's runtime folder. --debug lets weston-screenshooter read the screen. The desktop
# holds still for screenshots: a plain background, a panel without a clock, no fading in or
# out, no screen lock, no on-screen keyboard. Exports WAYLAND_DISPLAY as the socket's full
# path, which holds when XDG_RUNTIME_DIR changes, and unsets DISPLAY: the program cannot
# fall back on an X server. weston is stopped at exit, and its own clients end with it.
e2e_start_wayland() {
    local size=${1:-1024x768} socket config="$E2E_TMP/weston.ini"
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$E2E_TMP/runtime}"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    socket="$XDG_RUNTIME_DIR/wayland-e2e"
    unset DISPLAY WAYLAND_DISPLAY
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff203040' 'clock-format=none' \
        'locking=false' 'animation=none' 'close-animation=none' 'startup-animation=none' \
        '[input-method]' 'path=' >"$config"
    weston --backend=headless-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
        --socket=wayland-e2e --config="$config" --debug --log="$E2E_TMP/weston.log" >"$E2E_TMP/weston.out" 2>&1 &
    E2E_WESTON=$!
    E2E_PIDS="$E2E_PIDS $E2E_WESTON"
    for _ in $(seq 200); do
        [ -S "$socket" ] && break
        kill -0 "$E2E_WESTON" 2>/dev/null || break
        sleep 0.05
    done
    [ -S "$socket" ] || fail "weston did not start: $(tail -5 "$E2E_TMP/weston.log" "$E2E_TMP/weston.out" 2>/dev/null)"
    export WAYLAND_DISPLAY="$socket"
}

# The whole Wayland screen as a PNG file at the given path, through weston-screenshooter
# (which writes wayland-screenshot-<time>.png into its working folder).
e2e_wayland_screenshot() {
    local dir
    dir=$(mktemp -d "$E2E_TMP/shot.XXXXXX")
    (cd "$dir" && weston-screenshooter) >"$dir/log" 2>&1 || fail "weston-screenshooter failed: $(cat "$dir/log")"
    mv "$dir"/wayland-screenshot-*.png "$1" 2>/dev/null || fail "weston-screenshooter wrote no picture: $(cat "$dir/log")"
    rm -rf "$dir"
}
