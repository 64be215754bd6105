# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""A whole evening by keyboard on the real program, read back over the accessibility bus and
from the screen: the option groups of the agreement and of the board, each one Tab stop
entered at its chosen option, whose arrows move and choose; the focus given back to the
space that had it when "Directions" closes (from the first space and from the last, after
Tab has gone round the board), with the next Down moving from there and changing neither
the player count nor a space; Ctrl+N starting a game with the focus staying; an
accessibility action on the About box's "OK" doing nothing while a message box is open.
    keyboard_evening.py <build folder> <the shipped agree.dat>"""

import harness
from harness import Failure, steps

from keyboard_play import ACCEPT, keyboard_player

REFUSE = "I do not accept terms of the  License."
SPACE_0, SPACE_71 = "Row 8, column 5, empty", "Row 10, column 8, empty"


def test(session, agree_dat):
    x, bus, program, stubs = keyboard_player(session, agree_dat)
    # Nothing on PATH: "System Info..." finds no tool and says so in a message box.
    app = session.launch([program + "/zandrel"], extra={"PATH": stubs})

    # The agreement's group: nothing chosen, so Tab enters at the first option; Down moves
    # to the second and chooses it, Up back; Tab leaves the group, Shift+Tab enters it again
    # at the chosen option.
    license = steps.license_window(x)
    x.focus(license)
    bus.wait_focus("text", "License Agreement")
    x.key("Tab")
    bus.wait_focus("radio button", ACCEPT)
    if bus.checked("radio button", ACCEPT):
        raise Failure("I accept was chosen before any key")
    x.key("Down")
    bus.wait_focus("radio button", REFUSE)
    if not bus.checked("radio button", REFUSE):
        raise Failure("Down did not choose I do not accept")
    x.key("Up")
    bus.wait_focus("radio button", ACCEPT)
    if not bus.checked("radio button", ACCEPT):
        raise Failure("Up did not choose I accept")
    x.key("Tab")
    bus.wait_focus("push button", "Next >", "Tab from the chosen option did not leave the group")
    x.key("shift+Tab")
    bus.wait_focus("radio button", ACCEPT, "Shift+Tab did not enter the group at its chosen option")
    x.key("Tab", "Return")
    frame = steps.frame(x, "Next > did not accept the agreement")

    x.key("F10", "Right", "Return")
    x.wait_title(frame, "Zandrel - [Playing Board]", "Enter on Start did not open the board")
    bus.wait_focus("push button", SPACE_0)
    board = harness.Board.find(x, frame)

    # The board's group: Shift+Tab from the first space lands on the chosen "2"; Down
    # chooses "3"; Tab goes on to the first space.
    x.key("shift+Tab")
    bus.wait_focus("radio button", "2 players", "Shift+Tab from the first space did not land on the chosen option")
    x.key("Down")
    bus.wait_focus("radio button", "3 players")
    if not bus.checked("radio button", "3 players"):
        raise Failure("Down did not choose 3 players")
    x.key("shift+Tab", "Tab")
    bus.wait_focus("radio button", "3 players", "Tab did not enter the group at its chosen option")
    x.key("Tab")
    bus.wait_focus("push button", SPACE_0, "Tab from the chosen option did not go round to the first space")
    unmarked = board.space_look(x.screenshot(), 5)

    def back_from_directions(index, name):
        """"Directions" and its "Exit" give the focus back to the space that had it; the
        next Down moves on from there, and the count and the spaces stay as they were."""
        x.key("F10", "Return")
        x.wait_title(frame, "Zandrel - [Help - Directions]", "Enter on Directions did not open them")
        x.key("F10", "Return")
        x.wait_title(frame, "Zandrel - [Playing Board]", "the directions' Exit did not close them")
        bus.wait_focus("push button", name, "the focus did not come back to space %d after the directions" % index)
        shot, _ = x.wait_screen("space %d shows no focus mark after the directions" % index,
                                lambda shot: board.space_look(shot, index) != unmarked)
        session.keep(shot.path, "focus-back-%d.png" % index)
        # Down, then F10 to the menu and F10 back: the program takes the keys in order, so
        # once the focus is back from the menu, Down has done what it does (from the last
        # space, nothing).
        x.key("Down", "F10")
        bus.wait_focus("menu item", "Directions", "F10 after Down did not reach the board's menu")
        x.key("F10")
        now = harness.wait_for("a second F10 did not give the focus back",
                               lambda: (lambda f: f if f and f[0] != "menu item" else None)(bus.focus_name()))
        if now[0] != "push button" or not now[1].startswith("Row "):
            raise Failure("Down after the directions left the board's spaces for %s '%s'" % now)
        if not bus.checked("radio button", "3 players"):
            raise Failure("Down after the directions changed the player count")
        if bus.find("push button", "~stone$") is not None:
            raise Failure("Down after the directions placed a stone")
    back_from_directions(0, SPACE_0)
    # To the last space: round the board backwards, past the option group, the buttons and
    # the stone.
    x.key("Up")
    bus.wait_focus("push button", SPACE_0)
    x.key("--repeat", "10", "shift+Tab")
    bus.wait_focus("push button", SPACE_71)
    back_from_directions(71, SPACE_71)

    # Ctrl+N starts a game of three from anywhere on the board; the focus stays.
    before = bus.focus_name()
    x.key("ctrl+n")
    bus.heard("^object:state-changed:showing=1\tnotification\tNew game, 3 players\\. (Red|Green|Yellow) starts\\.$")
    if bus.focus_name() != before:
        raise Failure("Ctrl+N moved the focus")
    if bus.description("push button", "Start Game") != "Starts a new game. Shortcut: Ctrl+N":
        raise Failure("Start Game's description does not name its keys")

    # While the message box is open, an action on the About box's "OK" does nothing.
    x.key("F10", "Right", "Return")
    x.wait_title(frame, "Zandrel - [Welcome]", "the board's Exit did not close it")
    x.key("F10", "Right", "Right", "Return")
    bus.wait_focus("push button", "OK", "the About box did not take the focus on OK")
    x.key("Tab", "Return")
    bus.wait("alert", "Zandrel", "System Info... showed no message box")
    bus.do("push button", "OK", "Press", "the About box's OK offers no Press")
    # The action is answered once the program has handled it: had it closed anything,
    # that would show by now.
    bus.wait("push button", "System Info...", "an action on OK closed the About box under the message box")
    if bus.find("alert", "Zandrel") is None:
        raise Failure("an action on OK under it closed the message box")
    x.key("Return")
    bus.gone("alert", "Zandrel", "Enter did not close the message box")
    bus.wait_focus("push button", "System Info...", "the focus did not come back to System Info... after the message box")
    bus.do("push button", "OK", "Press")
    x.wait_title(frame, "Zandrel - [Welcome]", "OK's action did not close the About box once the box was gone")

    x.key("F10", "Right", "Right", "Right", "Return")
    app.expect_end(0, "Exit")
    session.keep(bus.events, "keyboard-evening-events.log")


harness.main(test)
