#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# "Next >" on the real program where the answer cannot be saved as usual, run by an
# unprivileged user: agree.dat marked read-only (the answer is kept for the user alone);
# neither the program's folder nor the user's home writable; and the disk full. Where it
# can be saved nowhere, a message box titled "Zandrel" shows and the program ends with
# status 1, and agree.dat, the program's folder and the user's home are as they were.
#   agreement_not_saved.sh <build folder>
#
# The full disk is a small tmpfs mounted in a mount namespace of this test's own, so that
# no mount outlives it; where mounting is not allowed, a file-size limit of 0 bytes in the
# program's process makes its writes fail as a full disk's do.
if [ -z "${E2E_OWN_MOUNTS+set}" ]; then
    if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
        E2E_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
    fi
    export E2E_OWN_MOUNTS=
fi
. "$(dirname "$0")/lib.sh"

build=$1
full="$E2E_TMP/full"
# A failed case leaves the tmpfs mounted: take it away before the test's folder goes.
trap 'umount -l "$full" 2>/dev/null || true; e2e_cleanup' EXIT
e2e_start_display

# Everything under the folders, with sizes, to see that nothing was added or changed.
listing() {
    find "$@" -path '*/.cache' -prune -o -printf '%p %y %s\n' | sort
}

# Starts the program with the runner given before it, accepts the agreement and presses
# "Next >"; leaves the program running.
accept_and_next() {
    local license
    e2e_start_program "$@"
    license=$(e2e_wait_window '^License$') || fail "$case: the License screen did not appear"
    sleep 0.5
    e2e_accept_agreement "$license"
}

# agree.dat read-only in a folder the user may write: the mark is kept, and the answer
# goes to the user's own data folder.
case=read_only_answer
home="$E2E_TMP/home-$case"
e2e_unprivileged_user "$home"
program=$(e2e_copy_program "$build")
printf 'no\r\n' >"$program/agree.dat"
chown -R nobody: "$program"
chmod 444 "$program/agree.dat"
accept_and_next "${E2E_AS_USER[@]}" "$program/zandrel"
frame=$(e2e_wait_window '^Zandrel - \[Welcome\]$')
[ -n "$frame" ] || fail "$case: accepting did not bring the frame"
cmp -s "$program/agree.dat" <(printf 'no\r\n') || fail "$case: agree.dat was changed"
cmp -s "$home/.local/share/zandrel/agree.dat" <(printf 'yes\r\n') || fail "$case: the answer was not kept for the user"
e2e_stop_program
echo "$case: kept for the user"

# Neither the program's folder nor the user's home may be written.
case=nowhere_writable
home="$E2E_TMP/home-$case"
e2e_unprivileged_user "$home"
chown root: "$home"
chmod 755 "$home"
program=$(e2e_copy_program "$build")
printf 'no\r\n' >"$program/agree.dat"
chmod -R a+rX,a-w "$program"
before=$(listing "$program" "$home")
accept_and_next "${E2E_AS_USER[@]}" "$program/zandrel"
e2e_expect_error_box "$case"
[ "$(listing "$program" "$home")" = "$before" ] || fail "$case: the folders were changed"
echo "$case: message, status 1"

# The disk that holds the program and the user's home is full.
case=disk_full
mkdir "$full"
size_kb=$(( $(du -sk "$build/zandrel" | cut -f1) + 2048 ))
if [ -n "$E2E_OWN_MOUNTS" ] && mount -t tmpfs -o "size=${size_kb}k,mode=755" zandrel-full "$full" 2>/dev/null; then
    how="a full tmpfs"
    limit=()
else
    how="a file-size limit"
    limit=(bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' limit)
fi
home="$full/home"
e2e_unprivileged_user "$home"
program=$(e2e_copy_program "$build" "$full/program")
printf 'no\r\n' >"$program/agree.dat"
chown -R nobody: "$program"
if [ ${#limit[@]} = 0 ]; then
    dd if=/dev/zero of="$full/filler" bs=64k status=none 2>/dev/null || true
    dd if=/dev/zero of="$full/filler2" bs=4k status=none 2>/dev/null || true
    [ "$(df --output=avail "$full" | tail -1 | tr -d ' ')" = 0 ] || fail "$case: the tmpfs is not full"
fi
before=$(listing "$program" "$home")
accept_and_next "${limit[@]}" "${E2E_AS_USER[@]}" "$program/zandrel"
e2e_expect_error_box "$case"
[ "$(listing "$program" "$home")" = "$before" ] || fail "$case: the folders were changed"
echo "$case ($how): message, status 1"
echo "PASS"
