# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The zip as a player gets it, under Wine: unpacked, the agreement refused with the
keyboard (Cancel; agree.dat keeps "no"), then accepted with it (agree.dat holds "yes" and
CR LF, the bytes the Linux build writes), a start straight to the frame, and a game of
three played on the board: three stones placed, one per player, and a win added for the
first, each read back from the screen's pixels.
    wine_zip_and_game.py <Linux build> <Windows build> <stub_tool.exe>"""

import wine_steps  # first: it finds the harness
import harness
from harness import Failure, steps

YELLOW = (255, 255, 0)


def test(session, windows_build, stub):
    x = harness.X(session)
    wine = wine_steps.prefix(session, x)
    program = wine_steps.unzip(session, windows_build)
    exe, answer = program + "/zandrel.exe", program + "/agree.dat"
    wine_steps.expect_answer(answer, steps.NO, "the zip's agree.dat")

    session.row = "refused"
    app = wine.launch([exe])
    license = wine_steps.license_window(x)
    if x.windows(steps.WELCOME):
        raise Failure("the frame opened before the agreement was answered")
    wine_steps.cancel_by_keyboard(x, license)
    app.expect_end(0, "Cancel")
    wine_steps.expect_answer(answer, steps.NO, "Cancel")

    session.row = "accepted"
    app = wine.launch([exe])
    license = wine_steps.license_window(x)
    wine_steps.accept_by_keyboard(x, license)
    frame = steps.frame(x, "accepting did not bring the frame", steps.WELCOME)
    wine_steps.expect_answer(answer, steps.YES, "accepting")
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "Exit")

    session.row = "a game of three"
    app = wine.launch([exe])
    frame = steps.frame(x, "a start after accepting did not go straight to the frame", steps.WELCOME)
    if x.windows("^License$"):
        raise Failure("the License window showed again after it was accepted")
    wine_steps.menu(x, frame, "Start")
    x.wait_title(frame, "Zandrel - [Playing Board]", "Start did not open the board")
    board = harness.Board.find(x, frame)
    red_counter = board.look(x.screenshot(), "Label3", below="Command4")

    board.click("Option2")  # three players
    board.click("Command1")  # Start Game
    colours = []
    for space in (12, 33, 50):
        board.click("Command2")  # Get a Stone: the next player's
        shot, current = board.wait_stone("current", {harness.RED, harness.GREEN, YELLOW},
                                         "no stone of a player showed")
        if current in colours:
            raise Failure("with three players the stones go %s, then %s again" % (colours, current))
        colours.append(current)
        board.click_space(space)
        board.wait_stone(space, {current}, "space %d did not take the %s stone" % (space, current))
    shot = x.screenshot()
    placed = {12: colours[0], 33: colours[1], 50: colours[2]}
    for space in range(72):
        want = placed.get(space, harness.BLACK)
        if board.stone(shot, space) != want:
            raise Failure("space %d shows %s, not %s" % (space, board.stone(shot, space), want))

    board.click("Command4")  # Add under red
    x.wait_screen("Add under red left its counter as it was",
                  lambda shot: board.look(shot, "Label3", below="Command4") != red_counter)
    session.keep(x.screenshot().path, "wine-board-game-of-three.png")
    x.key("F10", "Right", "Return")  # the board's Exit
    x.wait_title(frame, "Zandrel - [Welcome]", "the board's Exit did not close it")
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "Exit")


wine_steps.main(test)
