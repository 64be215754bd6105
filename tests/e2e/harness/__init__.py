# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The end-to-end tests' harness: the real program on a desktop of the test's own.

A test is a Python script in tests/e2e, run by CTest with /usr/bin/python3 (whose
python3-pyatspi reads the accessibility bus), the build folder first:

    import harness
    from harness import steps

    def test(session, agree_dat):
        x = harness.X(session)                        # Xvfb + openbox, on a free display
        program = session.copy_program(answer=steps.YES)
        app = session.launch([program + "/zandrel"])  # what it prints: app.output()
        frame = steps.frame(x)                        # waits: mapped, managed, maximised
        board = harness.Board.open(x, frame)
        board.click("Command2")                       # controls by objectName
        board.wait_stone("current", {harness.RED, harness.GREEN}, "no stone came")
        steps.exit_program(x, frame, app)             # status 0, or the test fails

    harness.main(test)

and in tests/e2e/CMakeLists.txt: zandrel_e2e_test(e2e_name name.py [arguments]). Run one with
`cd build && ctest -R e2e_name --output-on-failure`, or by hand: /usr/bin/python3 -B
tests/e2e/name.py build [arguments] (the build's tables are read from build/tests/e2e).

What it owns, each started on demand and stopped by its process id when the test ends:
  Session (core)      the test's folder and private home, session.env for children,
                      copies of the program's folder, launches (Launched: pid, status,
                      output), daemons, the build's tables (control_places.txt)
  X (x11)             Xvfb and openbox; windows by title, their places; clicks and keys
                      (xdotool); screenshots (Shot: pixels, regions, colours)
  Board (board)       the playing board found on the screen, its controls and stones
  Accessibility       the session and accessibility buses, the program's accessible
    (accessibility)   tree (controls by role and name, menus by their items' names),
                      the events it announces, Orca
  Weston (wayland)    weston's headless compositor and its screenshots
  WinePrefix (wine)   a fresh WINEPREFIX, programs run under Wine on the test's X server,
                      that prefix's wineserver ended
  steps               the agreement, the frame, message boxes, an unprivileged user,
                      one call of the program held until released (hold_call)

Waits are on the thing itself with a deadline (harness.wait_for): a window mapped and
placed, an accessible object showing, a file's bytes, a pixel's colour, a process's end.
Failures raise harness.Failure; harness.main prints "FAIL: <row>: <message>" (session.row
names the case) and ends with status 1. E2E_SHOTS=<folder> keeps screenshots and logs.
"""

# What a test reaches as harness.<name>.
__all__ = ["Accessibility", "BLACK", "Board", "Failure", "GREEN", "Launched", "RED", "ScreenReader", "Session", "Shot",
           "WinePrefix", "Weston", "X", "files_under", "holds", "main", "own_mount_namespace", "project_version", "read", "session_bus",
           "steps", "wait_for", "write"]

from .core import (Failure, Launched, Session, files_under, holds, main, own_mount_namespace, project_version, read,
                   wait_for, write)
from .x11 import X, Shot
from .board import Board, RED, GREEN, BLACK
from .accessibility import Accessibility, ScreenReader, session_bus
from .wayland import Weston
from .wine import WinePrefix
from . import steps
