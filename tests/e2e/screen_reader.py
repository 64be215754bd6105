# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""What a blind player hears: the real program played from the keyboard under Debian's Orca
screen reader, on an X server and accessibility bus of the test's own. Orca must say the
agreement's window and its options, the menu items F10 reaches, the space the focus is on,
"red stone" after a placement and "Player: GREEN" after "Get a Stone".
    screen_reader.py <build folder> <the shipped agree.dat>"""

import shutil

import harness
from harness import steps


def test(session, agree_dat):
    x = harness.X(session)
    harness.Accessibility(session)
    orca = harness.ScreenReader(session)
    program = session.copy_program()
    shutil.copy(agree_dat, program + "/agree.dat")
    orca.mark()
    app = session.launch([program + "/zandrel"])

    def press(*keys):
        """Keys, after which Orca's words are heard."""
        orca.mark()
        x.key(*keys)

    # Each key, then what Orca says after it.
    x.focus(steps.license_window(x))
    orca.hear("^[^']*'License dialog")
    press("Tab")
    orca.hear("'I accept terms of the  License\\.'")
    orca.hear("'not selected radio button'")
    press("space")
    orca.hear("'selected'")
    press("Down")
    orca.hear("'I do not accept terms of the  License\\.'")
    press("Up")
    orca.hear("'I accept terms of the  License\\.'")
    press("Tab")
    orca.hear("'Next > push button")
    press("Return")
    orca.hear("Welcome(\\])? frame")

    press("F10")
    orca.hear("'Help\\.'")
    press("Right")
    orca.hear("'Start\\.'")
    press("Return")
    orca.hear("'Row 8, column 5, empty push button")
    orca.hear("'notification 2 players chosen\\. No game is running")
    press("shift+Tab")
    orca.hear("'2 players\\.'")
    press("Tab")
    orca.hear("'Row 8, column 5, empty push button")
    press("Right")
    orca.hear("'Row 8, column 6, empty push button")
    press("space")
    orca.hear("'notification red stone")
    press("ctrl+g")
    orca.hear("'notification Player: GREEN")
    press("ctrl+n")
    orca.hear("'notification New game, 2 players\\. [A-Z][a-z]* starts\\.")

    # Through the score pad, backwards from the first space: each "Add" says its colour's score.
    press("Left")
    orca.hear("'Row 8, column 5, ")
    x.key("shift+Tab", "shift+Tab", delay=100)
    press("shift+Tab")
    orca.hear("Score for blue: 0\\.")
    press("shift+Tab")
    orca.hear("Score for yellow: 0\\.")
    # The directions read as they open; their "Exit" gives the focus back to the "Add".
    press("F10")
    orca.hear("'Directions\\.'")
    press("Return")
    orca.hear("Zandrel is an ancient game")
    press("F10")
    orca.hear("'Exit\\.'")
    press("Return")
    orca.hear("'Add a win for yellow push button")

    # Out through the menus: the board's "Exit", then the frame's.
    press("F10")
    orca.hear("'Directions\\.'")
    press("Right")
    orca.hear("'Exit\\.'")
    press("Return")
    orca.hear("Welcome(\\])? frame")
    press("F10")
    x.key("Right", "Right", "Right", "Return")
    app.expect_end(0, "Exit")
    session.keep(orca.speech, "screen-reader-speech.log")


harness.main(test)
