#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# What a dock or task bar reads from the program's windows on X11: each top-level window's
# class (WM_CLASS) is the one the desktop entry names as StartupWMClass, so the windows are
# grouped under their launcher, and its icon (_NET_WM_ICON) is the program's own copy of the
# shipped one, size for size, where no icon theme has it (not installed). One row for each
# kind of top-level window: the agreement, the frame, a message box; and one where the
# desktop's icon theme has an icon of the desktop entry's id (as once installed, or drawn by
# the theme), which the windows then show.
#   desktop_identity.sh <build folder> <packaging folder>
. "$(dirname "$0")/lib.sh"

build=$1
packaging=$2
wm_class=$(e2e_startup_wm_class "$packaging/example.brindlemoor.Zandrel.desktop")

# Each row sets up a fresh copy of the program's folder; it names the window it brings and
# the icon that window shows, where it is not the program's own.
agreement() { printf 'no\r\n' >"$1/agree.dat"; window='^License$'; }
frame() { printf 'yes\r\n' >"$1/agree.dat"; window='^Zandrel - \[Welcome\]$'; }
message_box() { printf 'no\r\n' >"$1/agree.dat"; rm "$1/license.txt"; window='^Zandrel$'; }
# An icon theme of one folder of 32 x 32 icons, first on the desktop's data path, whose
# picture of the program is not the shipped one.
themed_icon() {
    printf 'yes\r\n' >"$1/agree.dat"
    window='^Zandrel - \[Welcome\]$'
    local data="$E2E_TMP/data" theme
    theme="$data/icons/hicolor"
    mkdir -p "$theme/32x32/apps" "$E2E_TMP/themed"
    printf '[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n' >"$theme/index.theme"
    /usr/bin/convert -size 32x32 xc:'#3060c0' -fill '#ffd000' -draw 'circle 16,16 16,6' PNG32:"$E2E_TMP/themed/32.png"
    cp "$E2E_TMP/themed/32.png" "$theme/32x32/apps/example.brindlemoor.Zandrel.png"
    data_dirs="$data:/usr/share" icons="$E2E_TMP/themed" sizes=32x32
}

e2e_start_display
for row in agreement frame message_box themed_icon; do
    program=$(e2e_copy_program "$build")
    # No icon theme on the data path has the program's icon, even where it is installed.
    data_dirs="$E2E_TMP/no-data" icons="$packaging/icons" sizes="48x48 64x64"
    "$row" "$program"
    e2e_start_program env XDG_DATA_DIRS="$data_dirs" XDG_DATA_HOME="$E2E_TMP/no-data" "$program/zandrel"
    id=$(e2e_wait_window "$window") || fail "$row: the window did not appear"
    e2e_check_window_identity "$row" "$id" "$wm_class" "$icons" "$sizes"
    e2e_stop_program
done
echo PASS
