# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Plays a few moves on the real program in a real X server: the menu's "Start", "Start
Game", "Get a Stone", three spaces and "Add" under red; reads the board back from the
screen; leaves through the menus and expects a clean exit.
    board_game.py <build folder>"""

import harness
from harness import BLACK, GREEN, RED, Failure, steps


def test(session):
    x = harness.X(session)
    program = session.copy_program(answer=steps.YES)
    app = session.launch([program + "/zandrel"])
    frame = steps.frame(x)
    board = harness.Board.open(x, frame)
    red_before = board.look(x.screenshot(), "Label3", "Command4")

    board.click("Command1")  # Start Game
    board.click("Command2")  # Get a Stone
    _, first = board.wait_stone("current", {RED, GREEN}, "Get a Stone brought no stone")
    board.click_space(12)
    board.click_space(33)
    board.click("Command2")
    _, second = board.wait_stone("current", {RED, GREEN} - {first},
                                 "two players should alternate red and green stones: %s came twice" % (first,))
    board.click_space(11)
    board.click("Command4")  # Add under red
    board.click("Command5")  # Add under green

    # Every space's middle: the stones where they were put, black everywhere else. The
    # program takes the clicks in order: once all shows, the counts are drawn too.
    want = {space: BLACK for space in range(72)}
    want.update({12: first, 33: first, 11: second})

    def wrong(shot):
        return ["space %d shows %s, expected %s" % (space, board.stone(shot, space), colour)
                for space, colour in want.items() if board.stone(shot, space) != colour]
    def counters(shot):
        return board.look(shot, "Label3", "Command4"), board.look(shot, "Label4", "Command5")

    def shown(shot):
        red, green = counters(shot)
        return not wrong(shot) and red != red_before and red == green
    try:
        shot, _ = x.wait_screen("", shown)
    except Failure:
        shot = x.screenshot()
        red, green = counters(shot)
        raise Failure("; ".join(wrong(shot)) or "the board does not show the stones placed"
                      if wrong(shot) else "Add under red left its counter at 0" if red == red_before
                      else "the red counter does not read 1 as the green one does")
    session.keep(shot.path, "board-mid-game.png")

    x.click_menu(frame, "Form1/mnuExit")
    x.wait_title(frame, "Zandrel - [Welcome]", "the board's Exit did not close it")
    steps.exit_program(x, frame, app)


harness.main(test)
