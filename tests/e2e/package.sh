#!/bin/bash
# Builds the Debian package, installs it on this machine, plays the installed program as an
# unprivileged user (licence, board, one stone), then removes the package and checks that
# only that user's own answer is left. Needs root; skipped otherwise.
#   package.sh <build folder>
. "$(dirname "$0")/lib.sh"

[ "$(id -u)" = 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
if dpkg -s zandrel >/dev/null 2>&1; then
    echo "SKIP: zandrel is already installed on this machine"
    exit 77
fi

package_dir="$E2E_TMP/package"
cpack --config "$1/CPackConfig.cmake" -B "$package_dir" >"$E2E_TMP/cpack.log" 2>&1 ||
    { cat "$E2E_TMP/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$package_dir"/*.deb)
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation; do
    echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done

trap 'dpkg --purge zandrel >/dev/null 2>&1 || true; e2e_cleanup' EXIT
dpkg -i "$deb" >"$E2E_TMP/dpkg.log" 2>&1 || { cat "$E2E_TMP/dpkg.log" >&2; fail "the package did not install"; }
installed=$(dpkg -L zandrel)
for file in /usr/bin/zandrel /usr/lib/zandrel/zandrel /usr/lib/zandrel/agree.dat /usr/lib/zandrel/license.txt \
    /usr/lib/zandrel/stone2.bmp /usr/lib/zandrel/stone5.bmp \
    /usr/share/applications/example.brindlemoor.Zandrel.desktop \
    /usr/share/metainfo/example.brindlemoor.Zandrel.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/example.brindlemoor.Zandrel.svg \
    /usr/share/icons/hicolor/48x48/apps/example.brindlemoor.Zandrel.png \
    /usr/share/man/man6/zandrel.6.gz; do
    [ -e "$file" ] || fail "the package did not install $file"
done

# An ordinary user with a home of its own, who may not write the installed folder.
e2e_start_display
home="$E2E_TMP/home"
e2e_unprivileged_user "$home"
"${E2E_AS_USER[@]}" test -w /usr/lib/zandrel && fail "the unprivileged user may write /usr/lib/zandrel"
e2e_start_program "${E2E_AS_USER[@]}" zandrel

license=$(e2e_wait_window '^License$')
[ -n "$license" ] || fail "the installed program did not show its licence"
sleep 0.5
e2e_click_control "$license" 3480 6360 2655 255 # I accept
e2e_click_control "$license" 2640 7200 1815 615 # Next >
e2e_wait_frame "accepting did not open the frame"
e2e_open_board "$frame"
left=$board_left top=$board_top
shot="$E2E_TMP/board.png"
# Space 12 (row 0, column 4) takes the red stone the board starts with.
stone=($(( left + $(px $(( 3360 + 4 * 480 ))) + 2 + 8 )) $(( top + $(px 1800) + 2 + 16 )))
e2e_click "${stone[@]}"
sleep 0.3
e2e_screenshot "$shot"
[ "$(e2e_pixel "$shot" "${stone[@]}")" = "255,0,0" ] || fail "the clicked space does not show the red stone"
e2e_click_menu "$frame" 2 # the board's Exit
sleep 0.5
e2e_click_menu "$frame" 4 # the frame's Exit
e2e_wait_program_end
status=$E2E_STATUS
[ "$status" = 0 ] || fail "the installed program ended with status $status"

answer="$home/.local/share/zandrel/agree.dat"
[ "$(od -An -c "$answer" | tr -d ' ')" = 'yes\r\n' ] || fail "the user's answer was not kept in $answer"
[ "$(od -An -c /usr/lib/zandrel/agree.dat | tr -d ' ')" = 'no\r\n' ] || fail "the installed agree.dat changed"

dpkg --purge zandrel >"$E2E_TMP/dpkg.log" 2>&1 || { cat "$E2E_TMP/dpkg.log" >&2; fail "the package did not remove"; }
for path in $installed; do
    [ -d "$path" ] && continue
    [ -e "$path" ] || [ -L "$path" ] && fail "$path is left after removing the package"
done
[ -e /usr/lib/zandrel ] && fail "/usr/lib/zandrel is left after removing the package"
[ -f "$answer" ] || fail "removing the package took the user's own answer"
echo PASS
