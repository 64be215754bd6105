# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
""""Next >" on the real program where the answer cannot be saved as usual, run by an
unprivileged user: agree.dat marked read-only (the answer is kept for the user alone);
neither the program's folder nor the user's home writable; and the disk full. Where it can
be saved nowhere, a message box titled "Zandrel" shows and the program ends with status 1,
and agree.dat, the program's folder and the user's home are as they were.
    agreement_not_saved.py <build folder>

The full disk is a small tmpfs mounted in a mount namespace of this test's own, so that no
mount outlives it; where mounting is not allowed, a file-size limit of 0 bytes in the
program's process makes its writes fail as a full disk's do."""

import os
import resource
import shutil
import signal
import subprocess

import harness
from harness import Failure, holds, steps

OWN_MOUNTS = harness.own_mount_namespace()


def listing(*folders):
    """Everything under the folders, with sizes, but the cache a toolkit may keep."""
    return "\n".join(line for line in harness.files_under(*folders).splitlines() if "/.cache" not in line)


def accept_and_next(session, x, command, **launch):
    app = session.launch(command, **launch)
    steps.accept(x, steps.license_window(x))
    return app


def test(session):
    x = harness.X(session)

    # agree.dat read-only in a folder the user may write: the mark is kept, and the answer
    # goes to the user's own data folder.
    session.row = "read_only_answer"
    home = os.path.join(session.tmp, "home-read_only_answer")
    as_user = steps.unprivileged_user(session, home)
    program = session.copy_program(answer=steps.NO)
    subprocess.run(["chown", "-R", "nobody:", program], check=True)
    os.chmod(program + "/agree.dat", 0o444)
    app = accept_and_next(session, x, as_user + [program + "/zandrel"])
    steps.frame(x, "accepting did not bring the frame", steps.WELCOME)
    if not holds(program + "/agree.dat", steps.NO):
        raise Failure("agree.dat was changed")
    if not holds(home + "/.local/share/zandrel/agree.dat", steps.YES):
        raise Failure("the answer was not kept for the user")
    app.stop()
    print("read_only_answer: kept for the user")

    # Neither the program's folder nor the user's home may be written.
    session.row = "nowhere_writable"
    home = os.path.join(session.tmp, "home-nowhere_writable")
    as_user = steps.unprivileged_user(session, home)
    os.chown(home, 0, 0)
    os.chmod(home, 0o755)
    program = session.copy_program(answer=steps.NO)
    subprocess.run(["chmod", "-R", "a+rX,a-w", program], check=True)
    before = listing(program, home)
    steps.expect_error_box(session, accept_and_next(session, x, as_user + [program + "/zandrel"]), session.row)
    if listing(program, home) != before:
        raise Failure("the folders were changed")
    print("nowhere_writable: message, status 1")

    # The disk that holds the program and the user's home is full.
    session.row = "disk_full"
    full = session.folder("full")
    size_kb = os.path.getsize(os.path.join(session.build, "zandrel")) // 1024 + 2048
    limit = None
    if OWN_MOUNTS and subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dk,mode=755" % size_kb, "zandrel-full",
                                      full], stderr=subprocess.DEVNULL).returncode == 0:
        how = "a full tmpfs"
        # A failed case leaves the tmpfs mounted: taken away before the test's folder goes.
        session.at_end(lambda: subprocess.run(["umount", "-l", full], stderr=subprocess.DEVNULL))
    else:
        how = "a file-size limit"

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))
    home = full + "/home"
    as_user = steps.unprivileged_user(session, home)
    program = session.copy_program(full + "/program", answer=steps.NO)
    subprocess.run(["chown", "-R", "nobody:", program], check=True)
    if limit is None:
        for name, block in (("filler", 65536), ("filler2", 4096)):
            try:
                with open(os.path.join(full, name), "wb") as filler:
                    while True:
                        filler.write(b"\0" * block)
                        filler.flush()
            except OSError:
                pass
        if shutil.disk_usage(full).free != 0:
            raise Failure("the tmpfs is not full")
    before = listing(program, home)
    steps.expect_error_box(session, accept_and_next(session, x, as_user + [program + "/zandrel"], preexec_fn=limit),
                           session.row)
    if listing(program, home) != before:
        raise Failure("the folders were changed")
    print("disk_full (%s): message, status 1" % how)
    session.row = ""


harness.main(test)
