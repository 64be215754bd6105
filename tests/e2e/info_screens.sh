#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The information screens on the real program in a real X server: "About" from the menu
# replaces the welcome screen with the About box, whose "System Info..." starts a stub
# hardinfo found first on PATH and whose "OK" brings the welcome screen back; "Help" shows
# the general information screen, whose link runs a stub xdg-open with exactly the
# address, and whose "Exit" closes it.
#   info_screens.sh <build folder>
. "$(dirname "$0")/lib.sh"

e2e_start_display
program=$(e2e_copy_program "$1")
printf 'yes\r\n' >"$program/agree.dat"

# Stubs first on PATH, each leaving a mark file with the arguments it was given. The
# tool's folder has a blank and shell characters in its name: the program must start it
# as a plain path. (Qt splits the browser's path at blanks, so xdg-open's folder has none.)
tools="$E2E_TMP/sys tools; \$(touch pwned)"
links="$E2E_TMP/links"
mkdir -p "$tools" "$links"
stub() { # folder name
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/%s.mark"\n' "$E2E_TMP" "$2" >"$1/$2"
    chmod +x "$1/$2"
}
stub "$tools" hardinfo
stub "$links" xdg-open
cd "$E2E_TMP"
PATH="$tools:$links:$PATH" e2e_start_program "$program/zandrel"

frame=$(e2e_wait_frame) || exit 1
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the welcome screen did not open"
sleep 0.5
shot="$E2E_TMP/screen.png"
title() { xdotool getwindowname "$frame"; }
# How many pixels of the screen have the colour r,g,b.
count_colour() {
    /usr/bin/convert "$shot" -depth 8 -format %c histogram:info:- |
        awk -v want="($1)" '{ c = $2; gsub(/ /, "", c) } c == want { sub(/:$/, "", $1); n = $1 } END { print n + 0 }'
}
# The bounding box of the screen's pixels of the links' colour (the link's text): "left
# top right bottom".
link_colour=$(e2e_constant linkColour)
blue_box() {
    /usr/bin/convert "$shot" -fill black +opaque "rgb($link_colour)" -format "%@" info: |
        awk -F'[x+]' '$1 > 0 && $1 < 1024 { print $3, $4, $3 + $1 - 1, $4 + $2 - 1 }'
}
welcome_cyan=$(e2e_constant welcomeBackground)
logo_stone="96,96,96"

# "About": the About box shows, the welcome screen is gone, the frame's menu stays.
e2e_click_menu "$frame" MDIForm1/mnuabout
sleep 0.7
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/about-box.png"
[ "$(title)" = "Zandrel" ] || fail "with the About box active the frame reads '$(title)'"
[ "$(count_colour "$welcome_cyan")" = 0 ] || fail "the welcome screen is still showing behind the About box"
[ "$(count_colour "$logo_stone")" -gt 0 ] || fail "the About box's logo is not on the screen"
read -r link_left link_top _ _ <<<"$(blue_box)"
[ -n "$link_left" ] || fail "the About box's link is not on the screen"

# "System Info..." by its access key: the stub hardinfo runs, with no arguments.
xdotool windowfocus --sync "$frame"
xdotool key alt+s
for _ in $(seq 50); do [ -e "$E2E_TMP/hardinfo.mark" ] && break; sleep 0.1; done
[ -e "$E2E_TMP/hardinfo.mark" ] || fail "System Info did not start the hardinfo found on PATH"
[ "$(cat "$E2E_TMP/hardinfo.mark")" = "" ] || fail "hardinfo was given arguments: $(cat "$E2E_TMP/hardinfo.mark")"
[ ! -e "$E2E_TMP/pwned" ] || fail "a shell read the tool's path"

# "OK", clicked where it stands relative to the link, whose text starts at its label's left
# and 2 pixels below its top: the welcome screen is back.
read -r about_left about_top _ _ <<<"$(e2e_control frmAbout lblLink)"
e2e_click $(e2e_control_centre $(( link_left - about_left )) $(( link_top - 2 - about_top )) frmAbout cmdOK)
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "OK did not bring the welcome screen back: '$(title)'"
sleep 0.3
e2e_screenshot "$shot"
[ "$(count_colour "$welcome_cyan")" -gt 0 ] || fail "the welcome screen is not showing after OK"
[ "$(count_colour "$logo_stone")" = 0 ] || fail "the About box is still showing after OK"

# "Help": the general information screen and its own menu.
e2e_click_menu "$frame" MDIForm1/mnuHelp
e2e_wait_window '^Zandrel - \[Help 1 -- General Information\]$' >/dev/null || fail "Help did not open the information screen"
sleep 0.5
e2e_screenshot "$shot"
[ -n "${E2E_SHOTS:-}" ] && cp "$shot" "$E2E_SHOTS/general-information.png"
read -r left top right bottom <<<"$(blue_box)"
[ -n "$left" ] || fail "the information screen's link is not on the screen"
e2e_click $(( (left + right) / 2 )) $(( (top + bottom) / 2 ))
for _ in $(seq 50); do [ -s "$E2E_TMP/xdg-open.mark" ] && break; sleep 0.1; done
[ -e "$E2E_TMP/xdg-open.mark" ] || fail "a click on the link did not run xdg-open"
opened=$(cat "$E2E_TMP/xdg-open.mark")
[ "$opened" = "http://brindlemoor.example/kesh/educat.php" ] || fail "xdg-open was given '$opened'"
[ "$(title)" = "Zandrel - [Help 1 -- General Information]" ] || fail "the link left the screen: '$(title)'"

# Its "Exit", the only item of its menu, closes it.
e2e_click_menu "$frame" frmhelp/mnuExit
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "Exit did not close the information screen: '$(title)'"

e2e_exit_program "$frame"
echo "PASS"
