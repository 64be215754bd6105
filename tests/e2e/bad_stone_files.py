# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""A few stone files broken beside the real program: "Get a Stone" loads GREEN's stone3.bmp,
and the program shows a message box titled "Zandrel", whatever is wrong with the file,
after which it goes on. The message's text, and the game left as it was, are checked by the
tables in tests/files and tests/ui/board.
    bad_stone_files.py <build folder>"""

import os

import harness
from harness import steps, write


def missing(program):
    os.remove(program + "/stone3.bmp")


def folder(program):
    os.remove(program + "/stone3.bmp")
    os.mkdir(program + "/stone3.bmp")


def huge_header(program):
    """Width and height, at bytes 18 and 22, become 100000 (0x000186a0)."""
    with open(program + "/stone3.bmp", "r+b") as picture:
        picture.seek(18)
        picture.write(b"\xa0\x86\x01\x00\xa0\x86\x01\x00")


def not_a_picture(program):
    write(program + "/stone3.bmp", "GREEN\n")


def test(session):
    x = harness.X(session)
    for case in (missing, folder, huge_header, not_a_picture):
        session.row = case.__name__
        program = session.copy_program(answer=steps.YES)
        case(program)
        app = session.launch([program + "/zandrel"])
        frame = steps.frame(x)
        board = harness.Board.open(x, frame)
        board.click("Command2")  # Get a Stone
        box = steps.message_box(x)
        if session.shots:
            session.keep(x.screenshot().path, "bad-stone-%s.png" % session.row)
        x.answer(box)
        x.wait_gone(box, "Enter did not close the message box")
        app.expect_running("after the message")
        app.stop()
        print("%s: message box, the game goes on" % session.row)
    session.row = ""


harness.main(test)
