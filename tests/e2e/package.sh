#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# Builds the Debian package as `make package` does and checks it with lintian; installs it
# on this machine, plays the installed program as an unprivileged user started from the
# desktop entry (licence, board, one stone) and checks the window's class and icon; then
# removes the package and checks that only that user's own answer is left. Needs root;
# skipped otherwise, or when the package is installed already.
#   package.sh <build folder>
. "$(dirname "$0")/lib.sh"

[ "$(id -u)" = 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
if dpkg -s zandrel >/dev/null 2>&1; then
    echo "SKIP: zandrel is already installed on this machine"
    exit 77
fi
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)

package_dir="$E2E_TMP/package"
"$source/packaging/build-deb" "$build/deb" "$package_dir" >"$E2E_TMP/build-deb.log" 2>&1 ||
    { tail -40 "$E2E_TMP/build-deb.log" >&2; fail "packaging/build-deb could not build the package"; }
deb=$(ls "$package_dir"/*.deb)
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation; do
    echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-wayland qt6-translations-l10n; do
    echo "$recommends" | grep -qw "$wanted" || fail "the package does not recommend $wanted: $recommends"
done

# An ordinary user with a home of its own, who may not write the installed folder; lintian
# runs as that user too, as it should not run as root, in that home: the user may not
# enter the build folder, whose place may be private to root.
e2e_start_display
home="$E2E_TMP/user-home"
e2e_unprivileged_user "$home"
"${E2E_AS_USER[@]}" env --chdir="$home" TMPDIR="$home" lintian --fail-on error,warning,info --tag-display-limit 0 \
    --display-info --display-experimental --pedantic "$deb" >"$E2E_TMP/lintian.log" 2>&1 ||
    { cat "$E2E_TMP/lintian.log" >&2; fail "lintian finds fault with the package"; }
[ -s "$E2E_TMP/lintian.log" ] && { echo "lintian's remarks:"; cat "$E2E_TMP/lintian.log"; }

trap 'dpkg --purge zandrel >/dev/null 2>&1 || true; e2e_cleanup' EXIT
dpkg -i "$deb" >"$E2E_TMP/dpkg.log" 2>&1 || { cat "$E2E_TMP/dpkg.log" >&2; fail "the package did not install"; }
installed=$(dpkg -L zandrel)
# The program's files, as the build lists them, in the game's folder.
program_files=$(sed 's|^|/usr/lib/games/zandrel/|' "$(e2e_table program_files.txt)") || exit 1
for file in /usr/games/zandrel $program_files \
    /usr/share/applications/example.brindlemoor.Zandrel.desktop \
    /usr/share/metainfo/example.brindlemoor.Zandrel.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/example.brindlemoor.Zandrel.svg \
    /usr/share/icons/hicolor/48x48/apps/example.brindlemoor.Zandrel.png \
    /usr/share/man/man6/zandrel.6.gz /usr/share/doc/zandrel/copyright /usr/share/doc/zandrel/changelog.gz; do
    [ -e "$file" ] || fail "the package did not install $file"
done

"${E2E_AS_USER[@]}" test -w /usr/lib/games/zandrel && fail "the unprivileged user may write /usr/lib/games/zandrel"

# Started as a launcher starts it: the desktop entry's command, in the user's home, on a
# user's PATH (Debian's for users, which holds the games' folder that root's lacks).
entry=/usr/share/applications/example.brindlemoor.Zandrel.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
e2e_start_program "${E2E_AS_USER[@]}" env --chdir="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games $command

license=$(e2e_wait_window '^License$')
[ -n "$license" ] || fail "the installed program did not show its licence"
sleep 0.5
e2e_accept_agreement "$license"
frame=$(e2e_wait_frame "accepting did not open the frame") || exit 1
# The installed icon, as the icon theme has it: every installed size. Debian's hicolor theme
# lets the 256 x 256 folder serve any size from 64 up, so the 64 and 128 pictures may be the
# 256 one scaled down; the 48 and 256 ones are the installed pictures.
installed_icons="$E2E_TMP/installed-icons"
mkdir "$installed_icons"
for size in 48 256; do
    ln -s "/usr/share/icons/hicolor/${size}x$size/apps/example.brindlemoor.Zandrel.png" "$installed_icons/$size.png"
done
e2e_check_window_identity "the installed frame" "$frame" "$(e2e_startup_wm_class "$entry")" "$installed_icons" \
    "48x48 64x64 128x128 256x256"
e2e_open_board "$frame"
shot="$E2E_TMP/board.png"
# Space 12 (row 0, column 4) takes the red stone the board starts with.
stone=($(e2e_stone_point 12))
e2e_click "${stone[@]}"
sleep 0.3
e2e_screenshot "$shot"
[ "$(e2e_pixel "$shot" "${stone[@]}")" = "255,0,0" ] || fail "the clicked space does not show the red stone"
e2e_click_menu "$frame" Form1/mnuExit
e2e_wait_window '^Zandrel - \[Welcome\]$' >/dev/null || fail "the board's Exit did not close it"
e2e_exit_program "$frame" "the installed program"

answer="$home/.local/share/zandrel/agree.dat"
[ "$(od -An -c "$answer" | tr -d ' ')" = 'yes\r\n' ] || fail "the user's answer was not kept in $answer"
[ "$(od -An -c /usr/lib/games/zandrel/agree.dat | tr -d ' ')" = 'no\r\n' ] || fail "the installed agree.dat changed"

dpkg --purge zandrel >"$E2E_TMP/dpkg.log" 2>&1 || { cat "$E2E_TMP/dpkg.log" >&2; fail "the package did not remove"; }
for path in $installed; do
    [ -d "$path" ] && continue
    [ -e "$path" ] || [ -L "$path" ] && fail "$path is left after removing the package"
done
[ -e /usr/lib/games/zandrel ] && fail "/usr/lib/games/zandrel is left after removing the package"
[ -f "$answer" ] || fail "removing the package took the user's own answer"
echo PASS
