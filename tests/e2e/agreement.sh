#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The first run on the real program: the "License" screen, "Cancel" leaving the answer
# as it was, acceptance bringing the frame and remembered for the next start. Then the
# same from a folder the user may not write, run as an unprivileged user, where the
# answer is remembered for that user alone.
#   agreement.sh <build folder> <the shipped agree.dat>
. "$(dirname "$0")/lib.sh"

shipped_answer=$2
[ "$(od -An -c "$shipped_answer" | tr -s ' ')" = " n o \r \n" ] || fail "the shipped agree.dat should hold \"no\" and CR LF"

# The program as the given user ("" for ourselves), with the environment a user's session
# gives it.
as_user=()
start() {
    e2e_start_program "${as_user[@]}" "$1/zandrel"
}

# True when the file holds exactly these bytes (a printf format).
holds() {
    [ -f "$1" ] && cmp -s "$1" <(printf "$2")
}

no_license_window() {
    [ -z "$(xdotool search --onlyvisible --name '^License$' 2>/dev/null || true)" ]
}

# Cancel, then accept, then a start straight to the frame. $1: the program's folder;
# $2: where the acceptance must land. The answer beside the program starts as "no" and
# keeps it unless it is the one written.
first_runs() {
    local program=$1 accepted=$2 beside="$1/agree.dat" license frame

    start "$program"
    license=$(e2e_wait_window '^License$')
    [ -n "$license" ] || fail "the License window did not appear"
    [ -z "$(xdotool search --onlyvisible --name '^Zandrel' 2>/dev/null || true)" ] || fail "the frame opened before the agreement"
    sleep 0.5
    e2e_click_control "$license" frmAgree Command2 # Cancel
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "Cancel ended the program with status $E2E_STATUS"
    holds "$beside" 'no\r\n' || fail "Cancel changed $beside"
    [ "$accepted" = "$beside" ] || [ ! -e "$accepted" ] || fail "Cancel wrote $accepted"

    start "$program"
    license=$(e2e_wait_window '^License$')
    [ -n "$license" ] || fail "the License window did not appear on the second start"
    sleep 0.5
    e2e_accept_agreement "$license"
    frame=$(e2e_wait_window '^Zandrel - \[Welcome\]$')
    [ -n "$frame" ] || fail "accepting did not bring the frame with the welcome screen"
    no_license_window || fail "the License window stayed open beside the frame"
    holds "$accepted" 'yes\r\n' || fail "$accepted should hold \"yes\" and CR LF, holds: $(od -c "$accepted" 2>&1)"
    [ "$accepted" = "$beside" ] || holds "$beside" 'no\r\n' || fail "accepting changed $beside"
    sleep 0.5
    e2e_exit_program "$frame"

    start "$program"
    frame=$(e2e_wait_window '^Zandrel - \[Welcome\]$')
    [ -n "$frame" ] || fail "the third start did not go straight to the frame"
    [ -z "$(xdotool search --name '^License$' 2>/dev/null || true)" ] || fail "the third start made the License window"
    sleep 0.5
    e2e_exit_program "$frame"
}

e2e_start_display

# The screen itself: its size, its place, the band across it, and what it asks of the
# window manager.
program=$(e2e_copy_program "$1")
cp "$shipped_answer" "$program/agree.dat"
start "$program"
license=$(e2e_wait_window '^License$')
[ -n "$license" ] || fail "the License window did not appear"
sleep 0.5
size=$(xwininfo -id "$license" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }')
read -r _ _ width height <<<"$(e2e_control frmAgree frmAgree)"
[ "$size" = "${width}x$height" ] || fail "the License window's client area is $size, not the ${width}x$height it is laid out for"
# The whole window, border and title bar included, sits in the middle of the screen.
read -r cx cy <<<"$(e2e_window_origin "$license")"
read -r left right top bottom <<<"$(xprop -id "$license" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
off_x=$(( (2 * (cx - left) + left + width + right) / 2 - 512 ))
off_y=$(( (2 * (cy - top) + top + height + bottom) / 2 - 384 ))
[ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] || fail "the License window is not centred: $off_x,$off_y from the middle"
# Move, resize and close, but neither minimise nor maximise (MWM functions 0x26).
hints=$(xprop -id "$license" _MOTIF_WM_HINTS)
case "$hints" in
    *"= 0x3, 0x26,"*) ;;
    *) fail "the License window asks the window manager for $hints" ;;
esac
read -r ox oy <<<"$(e2e_window_origin "$license")"
shot="$E2E_TMP/license.png"
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/agreement.png"
read -r _ band_top _ _ <<<"$(e2e_control frmAgree Label2)"
read -r text_left text_top _ _ <<<"$(e2e_control frmAgree Text1)"
band_y=$(( oy + band_top + 2 ))
[ "$(e2e_pixel "$shot" "$ox" "$band_y")" = "255,255,255" ] || fail "the band does not start at the window's left edge"
[ "$(e2e_pixel "$shot" $(( ox + width - 1 )) "$band_y")" = "255,255,255" ] || fail "the band does not reach the window's right edge"
[ "$(e2e_pixel "$shot" $(( ox + text_left + 100 )) $(( oy + text_top + 300 )))" = "255,255,255" ] || fail "the text box is not white"
e2e_stop_program

# A copy in a writable folder: the answer is written beside the program.
program=$(e2e_copy_program "$1")
cp "$shipped_answer" "$program/agree.dat"
first_runs "$program" "$program/agree.dat"

# A copy in a folder the user may not write, run as an unprivileged user with a home of
# its own: the answer goes to that user's data folder and is read from there.
program=$(e2e_copy_program "$1")
cp "$shipped_answer" "$program/agree.dat"
chmod -R a+rX,a-w "$program"
home="$E2E_TMP/user-home"
e2e_unprivileged_user "$home"
as_user=("${E2E_AS_USER[@]}")
"${as_user[@]}" test -w "$program" && fail "the unprivileged user may write $program; the case would prove nothing"
first_runs "$program" "$home/.local/share/zandrel/agree.dat"
echo "PASS"
