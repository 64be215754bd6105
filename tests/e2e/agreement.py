# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The first run on the real program: the "License" screen, "Cancel" leaving the answer as
it was, acceptance bringing the frame and remembered for the next start. Then the same from
a folder the user may not write, run as an unprivileged user, where the answer is
remembered for that user alone.
    agreement.py <build folder> <the shipped agree.dat>"""

import os
import re
import shutil
import subprocess

import harness
from harness import Failure, holds, read, steps
from harness.steps import NO, YES


def first_runs(session, x, program, accepted, as_user=()):
    """Cancel, then accept, then a start straight to the frame. accepted: where the
    acceptance must land. The answer beside the program starts as "no" and keeps it unless
    it is the one written."""
    beside = program + "/agree.dat"
    command = list(as_user) + [program + "/zandrel"]

    app = session.launch(command)
    license = steps.license_window(x)
    if x.windows("^Zandrel"):
        raise Failure("the frame opened before the agreement")
    x.click_control(license, "frmAgree", "Command2")  # Cancel
    app.expect_end(0, "Cancel")
    if not holds(beside, NO):
        raise Failure("Cancel changed %s" % beside)
    if accepted != beside and os.path.exists(accepted):
        raise Failure("Cancel wrote %s" % accepted)

    app = session.launch(command)
    license = steps.license_window(x, "the License window did not appear on the second start")
    steps.accept(x, license)
    frame = steps.frame(x, "accepting did not bring the frame with the welcome screen", steps.WELCOME)
    if x.windows("^License$"):
        raise Failure("the License window stayed open beside the frame")
    if not holds(accepted, YES):
        raise Failure('%s should hold "yes" and CR LF, holds: %r' % (accepted, read(accepted)))
    if accepted != beside and not holds(beside, NO):
        raise Failure("accepting changed %s" % beside)
    steps.exit_program(x, frame, app)

    app = session.launch(command)
    frame = steps.frame(x, "the third start did not go straight to the frame", steps.WELCOME)
    if x.windows("^License$", visible=False):
        raise Failure("the third start made the License window")
    steps.exit_program(x, frame, app)


def test(session, shipped_answer):
    if read(shipped_answer) != NO:
        raise Failure('the shipped agree.dat should hold "no" and CR LF')
    x = harness.X(session)

    # The screen itself: its size, its place, the band across it, and what it asks of the
    # window manager.
    program = session.copy_program()
    shutil.copy(shipped_answer, program + "/agree.dat")
    app = session.launch([program + "/zandrel"])
    license = steps.license_window(x)
    places = session.places()
    _, _, width, height = places.control("frmAgree", "frmAgree")
    info = x.info(license)
    if (info["width"], info["height"]) != (width, height):
        raise Failure("the License window's client area is %dx%d, not the %dx%d it is laid out for" % (
            info["width"], info["height"], width, height))
    # The whole window, border and title bar included, sits in the middle of the screen.
    left, right, top, bottom = (int(v) for v in re.findall(r"\d+", x.property(license, "_NET_FRAME_EXTENTS")))
    off_x = (2 * (info["x"] - left) + left + width + right) // 2 - 512
    off_y = (2 * (info["y"] - top) + top + height + bottom) // 2 - 384
    if abs(off_x) > 1 or abs(off_y) > 1:
        raise Failure("the License window is not centred: %d,%d from the middle" % (off_x, off_y))
    # Move, resize and close, but neither minimise nor maximise (MWM functions 0x26).
    hints = x.property(license, "_MOTIF_WM_HINTS")
    if "= 0x3, 0x26," not in hints:
        raise Failure("the License window asks the window manager for %s" % hints.strip())
    ox, oy = info["x"], info["y"]
    _, band_top, _, _ = places.control("frmAgree", "Label2")
    text_left, text_top, _, _ = places.control("frmAgree", "Text1")
    band_y = oy + band_top + 2
    white = (255, 255, 255)

    def drawn(shot):
        return (shot.pixel(ox, band_y) == white and shot.pixel(ox + width - 1, band_y) == white
                and shot.pixel(ox + text_left + 100, oy + text_top + 300) == white)
    try:
        shot, _ = x.wait_screen("", drawn)
    except Failure:
        shot = x.screenshot()
        raise Failure("the band does not start at the window's left edge" if shot.pixel(ox, band_y) != white
                      else "the band does not reach the window's right edge"
                      if shot.pixel(ox + width - 1, band_y) != white else "the text box is not white")
    session.keep(shot.path, "agreement.png")
    app.stop()

    # A copy in a writable folder: the answer is written beside the program.
    program = session.copy_program()
    shutil.copy(shipped_answer, program + "/agree.dat")
    session.row = "writable folder"
    first_runs(session, x, program, program + "/agree.dat")

    # A copy in a folder the user may not write, run as an unprivileged user with a home of
    # its own: the answer goes to that user's data folder and is read from there.
    session.row = "unprivileged user"
    program = session.copy_program()
    shutil.copy(shipped_answer, program + "/agree.dat")
    subprocess.run(["chmod", "-R", "a+rX,a-w", program], check=True)
    home = os.path.join(session.tmp, "user-home")
    as_user = steps.unprivileged_user(session, home)
    if subprocess.run(as_user + ["test", "-w", program], env=session.env).returncode == 0:
        raise Failure("the unprivileged user may write %s; the case would prove nothing" % program)
    first_runs(session, x, program, home + "/.local/share/zandrel/agree.dat", as_user)
    session.row = ""


harness.main(test)
