# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Broken agreement files beside the real program, run by an unprivileged user. Each case
breaks agree.dat or license.txt in a fresh copy of the program's folder and starts the
program: it either goes on as usual (the frame, or the License screen, whose "Cancel" still
answers) or shows a message box titled "Zandrel" and ends with status 1; and agree.dat is
left as it was. The messages' texts are checked by the tables in tests/files and
tests/ui/shell; these are the cases that need real files and permissions.
    bad_agreement_files.py <build folder>"""

import hashlib
import os
import shutil
import stat
import subprocess

import harness
from harness import Failure, read, steps, write


def replace_with_folder(path):
    os.remove(path)
    os.mkdir(path)


def repeated(line, size):
    return (line * (size // len(line) + 1))[:size]


# Each case: its name, what it does to the program's folder, and what the start brings.
CASES = [
    ("answer_is_a_folder", lambda p: replace_with_folder(p + "/agree.dat"), "message"),
    ("answer_is_a_named_pipe", lambda p: (os.remove(p + "/agree.dat"), os.mkfifo(p + "/agree.dat", 0o644)), "message"),
    ("answer_is_unreadable", lambda p: os.chmod(p + "/agree.dat", 0), "message"),
    ("answer_is_10_mb_of_text", lambda p: write(p + "/agree.dat", repeated(
        b"Some other program's notes, one line after another.\n", 10485760)), "frame"),
    ("license_is_missing", lambda p: os.remove(p + "/license.txt"), "message"),
    ("license_is_a_folder", lambda p: replace_with_folder(p + "/license.txt"), "message"),
    ("license_is_50_mb", lambda p: write(p + "/license.txt", repeated(b"Play fair, and let the others play.\n",
                                                                      52428800)), "message"),
    # Just under the size limit, in one line without a blank to break it at: the text
    # box's hardest case.
    ("license_is_one_long_line", lambda p: write(p + "/license.txt", b"w" * 1000000), "agreement"),
    # Half a megabyte: a whole one holds more lines than an agreement may have.
    ("license_is_binary", lambda p: write(p + "/license.txt", read(p + "/zandrel")[:500000]), "agreement"),
]


def state(path):
    """What a file is, to see that it was not changed."""
    info = os.lstat(path)
    if stat.S_ISREG(info.st_mode):
        with open(path, "rb") as file:
            return hashlib.md5(file.read()).hexdigest()
    return stat.S_IFMT(info.st_mode)


def test(session):
    x = harness.X(session)
    home = os.path.join(session.tmp, "user-home")
    as_user = steps.unprivileged_user(session, home)
    for name, breaks, expect in CASES:
        session.row = name
        program = session.copy_program(answer=steps.NO)
        subprocess.run(["chmod", "-R", "a+rX,a-w", program], check=True)
        breaks(program)
        before = state(program + "/agree.dat")
        app = session.launch(as_user + [program + "/zandrel"])
        if expect == "message":
            steps.expect_error_box(session, app, name)
        elif expect == "agreement":
            license = steps.license_window(x)
            if session.shots:
                session.keep(x.screenshot().path, name + ".png")
            x.click_control(license, "frmAgree", "Command2")  # Cancel
            app.expect_end(0, "Cancel")
        else:
            steps.exit_program(x, steps.frame(x, pattern=steps.WELCOME), app)
        if state(program + "/agree.dat") != before:
            raise Failure("agree.dat was changed")
        if os.path.exists(home + "/.local/share/zandrel/agree.dat"):
            raise Failure("an answer was kept for the user")
        print("%s: %s" % (name, expect))
        shutil.rmtree(program, ignore_errors=True)
    session.row = ""


harness.main(test)
