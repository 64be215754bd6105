# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The board at twice the size (QT_SCALE_FACTOR=2): the layout doubles, a stone keeps its
logical size (so twice as many screen pixels), and clicks land on the space under them.
    board_hidpi.py <build folder>"""

import subprocess

import harness
from harness import BLACK, GREEN, Failure, steps

SCALE = 2


def test(session):
    x = harness.X(session, "2048x1536")
    program = session.copy_program(answer=steps.YES)
    app = session.launch([program + "/zandrel"], extra={"QT_SCALE_FACTOR": str(SCALE)})
    frame = steps.frame(x)
    board = harness.Board.open(x, frame, SCALE)
    board.click("Command2")  # Get a Stone: GREEN
    board.wait_stone("current", {GREEN}, "Get a Stone did not bring GREEN's stone")
    board.click_space(40)  # row 5, column 9
    board.click_space(68)  # row 1, column 3
    shot, _ = board.wait_stone(68, {GREEN}, "space 68 does not show the green stone")
    session.keep(shot.path, "board-scale-2.png")
    if board.stone(shot, 40) != GREEN:
        raise Failure("space 40 shows %s, not the green stone" % (board.stone(shot, 40),))
    if board.stone(shot, 43) != BLACK:
        raise Failure("space 43, beside the one clicked, is %s, not empty" % (board.stone(shot, 43),))

    # A stone keeps its logical size: each picture pixel covers scale x scale screen pixels,
    # so a row of the disc shows scale times the green pixels of that row in the file.
    sx, sy, _, _ = board.box("Picture1(40)")
    row = subprocess.run(["/usr/bin/convert", program + "/stone3.bmp", "-crop", "32x1+0+11", "+repage", "-depth", "8",
                          "rgb:-"], stdout=subprocess.PIPE, check=True).stdout
    in_file = sum(1 for i in range(0, len(row), 3) if tuple(row[i:i + 3]) == GREEN)
    on_screen = shot.count(GREEN, (sx, sy + SCALE * (board.border + 11), SCALE * 33, 1))
    if on_screen != SCALE * in_file:
        raise Failure("the stone's row 11 shows %d green screen pixels for %d in the file at scale %d" % (
            on_screen, in_file, SCALE))

    # The sunken border stays whole: two screen pixels per border pixel, dark above the inside.
    for y, want, which in ((sy + 1, (128, 128, 128), "outer"), (sy + 3, (64, 64, 64), "inner")):
        if shot.pixel(sx + SCALE * 16, y) != want:
            raise Failure("the space's %s border is %s at scale 2" % (which, shot.pixel(sx + SCALE * 16, y)))
    app.stop()


harness.main(test)
