# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Steps the Wine tests share, on the end-to-end harness (tests/e2e/harness): a prefix set
up as a Windows machine has it, the program unpacked from its zip, the keyboard's way
through the agreement and the frame's menu, and the answers' bytes.

A Wine test is run by CTest with the Linux build (its tables of where the controls sit),
the Windows build and the stub tool:

    wine_test.py <Linux build> <Windows build> <stub_tool.exe>"""

import os
import shutil
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import harness  # noqa: E402
from harness import Failure, holds, steps, wait_for  # noqa: E402

GERMAN = "de_DE.UTF-8"
# The frame's menu, from the left: what F10 and the arrows reach.
MENU = ["Help", "Start", "About", "Exit"]


def prefix(session, x, language=None, name="wine"):
    """A fresh prefix on the test's X server, in the language given (a locale's name)."""
    wine = harness.WinePrefix(session, x, name)
    if language:
        wine.env["LANG"] = language
    return wine


def windows_path(path):
    """A path of this machine as the prefix's programs see it, on drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def drive_c(wine, path):
    """C:\\... of the prefix, on this machine."""
    if not path.upper().startswith("C:\\"):
        raise Failure("%s is not on drive C:" % path)
    return os.path.join(wine.prefix, "drive_c", *path[3:].split("\\"))


def unzip(session, windows_build, name="unzipped"):
    """The zip unpacked into a folder of the session's: the program's folder in it."""
    version = harness.project_version(windows_build)
    archive = os.path.join(windows_build, "zandrel-%s-windows-x64.zip" % version)
    where = session.folder(name)
    with zipfile.ZipFile(archive) as opened:
        opened.extractall(where)
    program = os.path.join(where, "zandrel-%s" % version)
    if not os.path.isfile(os.path.join(program, "zandrel.exe")):
        raise Failure("%s holds no zandrel-%s/zandrel.exe" % (archive, version))
    return program


def license_window(x, title="License", what="the License screen did not appear"):
    """The agreement's window, once it stands centred on the screen. Wine's idea of the
    window's frame (Windows' title bar and borders) is a little off from openbox's own:
    the program centres that, so it may stand a few pixels from the middle."""
    window = x.wait_window("^%s$" % title, what, timeout=30)
    x.wait_placed(window, what, slack=4)
    return window


def message_box(x, frame, what="no message box titled Zandrel"):
    """The program's message box, other than the frame (which is titled alike while the
    About box is active), once it stands centred. Centred for the border Wine tells, which
    is not openbox's, it may stand up to ten pixels above the middle."""
    window = x.wait_window("^Zandrel$", what, other_than=(frame,))
    x.wait_placed(window, what, slack=12)
    return window


def accept_by_keyboard(x, license):
    """From the text, where the focus starts: Tab to "I accept", Space, Tab to "Next >", Enter."""
    x.focus(license)
    x.key("Tab", "space", "Tab", "Return")


def cancel_by_keyboard(x, license):
    """From the text, Shift+Tab to "Cancel" (the last in the tab order) and Space."""
    x.focus(license)
    x.key("shift+Tab", "space")


def menu(x, frame, item):
    """Chooses an item of the frame's own menu with the keyboard: F10 to "Help", then right."""
    x.focus(frame)
    x.key("F10", *(["Right"] * MENU.index(item)), "Return")


def expect_answer(path, answer, what):
    """Waits for the file to hold exactly the answer's bytes."""
    try:
        wait_for("", lambda: holds(path, answer), 10)
    except Failure:
        got = open(path, "rb").read() if os.path.exists(path) else "no file"
        raise Failure("%s: %s holds %r, not %r" % (what, path, got, answer))


def stub_as(stub, path):
    """A copy of the stub tool at path, with no record of a start yet."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.lexists(path):
        os.remove(path)
    shutil.copy(stub, path)
    if os.path.exists(path + ".started"):
        os.remove(path + ".started")
    return path


def main(body):
    """harness.main with the Wine tests' arguments: body(session, windows build, stub)."""
    harness.main(lambda session, windows_build, stub: body(session, os.path.abspath(windows_build),
                                                            os.path.abspath(stub)))
