#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# Broken agreement files beside the real program, run by an unprivileged user. Each case
# breaks agree.dat or license.txt in a fresh copy of the program's folder and starts the
# program: it either goes on as usual (the frame, or the License screen, whose "Cancel"
# still answers) or shows a message box titled "Zandrel" and ends with status 1; and
# agree.dat is left as it was. The messages' texts are checked by the tables in
# tests/files and tests/ui/shell; these are the cases that need real files and permissions.
#   bad_agreement_files.sh <build folder>
. "$(dirname "$0")/lib.sh"

build=$1
e2e_start_display
e2e_unprivileged_user "$E2E_TMP/user-home"

# Each case breaks the files in the folder given, as root.
answer_is_a_folder() { rm "$1/agree.dat"; mkdir "$1/agree.dat"; }
answer_is_a_named_pipe() { rm "$1/agree.dat"; mkfifo -m 644 "$1/agree.dat"; }
answer_is_unreadable() { chmod 000 "$1/agree.dat"; }
answer_is_10_mb_of_text() { yes "Some other program's notes, one line after another." | head -c 10485760 >"$1/agree.dat"; }
license_is_missing() { rm "$1/license.txt"; }
license_is_a_folder() { rm "$1/license.txt"; mkdir "$1/license.txt"; }
license_is_50_mb() { yes "Play fair, and let the others play." | head -c 52428800 >"$1/license.txt"; }
# Just under the size limit, in one line without a blank to break it at: the text box's
# hardest case.
license_is_one_long_line() { head -c 1000000 /dev/zero | tr '\0' 'w' >"$1/license.txt"; }
# Half a megabyte: a whole one holds more lines than an agreement may have.
license_is_binary() { head -c 500000 "$1/zandrel" >"$1/license.txt"; }

# What a file is, to see that it was not changed.
state() {
    if [ -f "$1" ]; then md5sum <"$1"; else stat -c %F "$1"; fi
}

# $1: the case; $2: what the start brings: message, agreement or frame.
run_case() {
    local name=$1 expect=$2 program before license frame
    program=$(e2e_copy_program "$build")
    printf 'no\r\n' >"$program/agree.dat"
    chmod -R a+rX,a-w "$program"
    "$name" "$program"
    before=$(state "$program/agree.dat")

    e2e_start_program "${E2E_AS_USER[@]}" "$program/zandrel"
    case $expect in
        message)
            e2e_expect_error_box "$name"
            ;;
        agreement)
            license=$(e2e_wait_window '^License$')
            [ -n "$license" ] || fail "$name: the License screen did not appear"
            sleep 0.5
            [ -n "${E2E_SHOTS:-}" ] && e2e_screenshot "$E2E_SHOTS/$name.png"
            e2e_click_control "$license" frmAgree Command2 # Cancel
            e2e_wait_program_end
            [ "$E2E_STATUS" = 0 ] || fail "$name: Cancel ended the program with status $E2E_STATUS"
            ;;
        frame)
            frame=$(e2e_wait_window '^Zandrel - \[Welcome\]$') || fail "$name: the frame did not appear"
            sleep 0.5
            e2e_exit_program "$frame" "$name"
            ;;
    esac
    [ "$(state "$program/agree.dat")" = "$before" ] || fail "$name: agree.dat was changed"
    [ ! -e "$E2E_TMP/user-home/.local/share/zandrel/agree.dat" ] || fail "$name: an answer was kept for the user"
    echo "$name: $expect"
}

run_case answer_is_a_folder message
run_case answer_is_a_named_pipe message
run_case answer_is_unreadable message
run_case answer_is_10_mb_of_text frame
run_case license_is_missing message
run_case license_is_a_folder message
run_case license_is_50_mb message
run_case license_is_one_long_line agreement
run_case license_is_binary agreement
echo "PASS"
