# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""A keyboard player on the real program, read back over the accessibility bus as a screen
reader reads it: the agreement accepted with Tab, Space, Tab, Enter; F10 to the menu; Tab
to the information screen's link and Enter (a stub xdg-open records the address); the board
opened from the menu; the focus followed from the bus as the arrows move, and on the screen,
where the focused space shows a mark and the one it left does not; a stone placed with Space
and another with a space's "Press" action; "Get a Stone" pressed with Enter and with Ctrl+G;
the names and the announced changes; a message box found as a window; "Exit" from the menu.
    keyboard_play.py <build folder> <the shipped agree.dat>"""

import os
import shutil

import harness
from harness import Failure, holds, steps, wait_for, write

LINK = "http://brindlemoor.example/kesh/educat.php"
ACCEPT = "I accept terms of the  License."


def keyboard_player(session, agree_dat):
    """A keyboard player's start: a display, the accessibility bus listened to, and a copy
    of the program's folder with the shipped answer; an empty folder to be its PATH."""
    x = harness.X(session)
    bus = harness.Accessibility(session)
    bus.listen()
    program = session.copy_program()
    shutil.copy(agree_dat, program + "/agree.dat")
    return x, bus, program, session.folder("stubs")


def test(session, agree_dat):
    x, bus, program, stubs = keyboard_player(session, agree_dat)
    # Nothing on PATH but a stub xdg-open, which records the address, so "System Info..."
    # has no tool to start and says so.
    mark = os.path.join(session.tmp, "xdg-open.mark")
    write(stubs + "/xdg-open", '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\n' % mark, 0o755)
    app = session.launch([program + "/zandrel"], extra={"PATH": stubs})

    # The agreement: a dialog named by its title, the focus in the text.
    license = steps.license_window(x)
    x.focus(license)
    bus.wait("dialog", "License", "the License window is not a dialog on the bus")
    bus.wait_focus("text", "License Agreement")
    x.key("Tab")
    bus.wait_focus("radio button", ACCEPT)
    x.key("space")
    bus.heard("^object:state-changed:checked=1\tradio button\tI accept terms of the  License\\.$")
    x.key("Tab")
    bus.wait_focus("push button", "Next >")
    x.key("Return")
    frame = steps.frame(x, "Enter on Next > did not accept the agreement")
    if not holds(program + "/agree.dat", steps.YES):
        raise Failure("agree.dat does not hold yes")

    # F10 to the menu, Enter on "Help", Tab to the link, Enter: the stub gets the address.
    x.key("F10")
    bus.wait_focus("menu item", "Help", "F10 did not put the focus on the menu")
    x.key("Return")
    x.wait_title(frame, "Zandrel - [Help 1 -- General Information]", "Enter on Help did not open it")
    x.key("Tab")
    bus.wait_focus("link", LINK, "Tab did not reach the link")
    x.key("Return")
    wait_for("Enter on the link did not open its address", lambda: holds(mark, (LINK + "\n").encode()))
    x.key("F10")
    bus.wait_focus("menu item", "Exit", "F10 did not reach the information screen's own menu")
    x.key("Return")
    x.wait_title(frame, "Zandrel - [Welcome]", "the information screen's Exit did not close it")

    # "Start" from the menu: the board, with the focus on its first space.
    x.key("F10", "Right")
    bus.wait_focus("menu item", "Start")
    x.key("Return")
    x.wait_title(frame, "Zandrel - [Playing Board]", "Enter on Start did not open the board")
    bus.wait_focus("push button", "Row 8, column 5, empty")
    board = harness.Board.find(x, frame)

    # A space's inside, within its border, as the screen shows it.
    shot = x.screenshot()
    unfocused, marked = board.space_look(shot, 5), board.space_look(shot, 0)  # 5: empty, never focused
    if marked == unfocused:
        raise Failure("the focused space 0 shows no focus mark")
    x.key("Right")
    bus.wait_focus("push button", "Row 8, column 6, empty", "Right did not move the focus to space 1")
    shot, _ = x.wait_screen("space 1 does not show the focus mark space 0 showed",
                            lambda shot: board.space_look(shot, 1) == marked)
    session.keep(shot.path, "keyboard-focus.png")
    if board.space_look(shot, 0) != unfocused:
        raise Failure("space 0 still shows a mark after the focus left it")
    x.key("Down")
    bus.wait_focus("push button", "Row 9, column 6, empty", "Down did not move the focus to space 4")

    # Space places the turn's stone; a space's "Press" action does the same without the focus.
    x.key("space")
    bus.heard("^object:property-change:accessible-name\tpush button\tRow 9, column 6, red stone$")
    bus.heard("^object:state-changed:showing=1\tnotification\tred stone$")
    if bus.actions("push button", "Row 1, column 5, empty")[:1] != ["Press"]:
        raise Failure("a space does not offer Press first")
    bus.do("push button", "Row 1, column 5, empty", "Press", "a space's Press action")
    bus.heard("^object:property-change:accessible-name\tpush button\tRow 1, column 5, red stone$")
    bus.wait_focus("push button", "Row 9, column 6, red stone", "Press moved the focus")

    # Tab past the spaces to "Get a Stone" and press it with Enter: the turn passes to GREEN,
    # and the caption's new name is announced.
    x.key("--repeat", "69", "Tab")
    bus.wait_focus("push button", "Get a Stone", "Tab from space 4 did not reach Get a Stone after Start Game")
    if bus.description("push button", "Get a Stone") != "Shortcut: Ctrl+G":
        raise Failure("Get a Stone's description does not name its keys")
    x.key("Return")
    bus.heard("^object:property-change:accessible-name\tlabel\tPlayer: GREEN$")
    bus.heard("^object:state-changed:showing=1\tnotification\tPlayer: GREEN$")
    bus.wait("image", "Current stone, green", "the current stone does not say green")

    # Back on the board with Shift+Tab, Ctrl+G passes the turn and leaves the focus there.
    x.key("shift+Tab", "shift+Tab")
    bus.wait_focus("push button", "Row 10, column 8, empty")
    x.key("ctrl+g")
    bus.heard("^object:state-changed:showing=1\tnotification\tPlayer: RED$")
    bus.wait_focus("push button", "Row 10, column 8, empty", "Ctrl+G moved the focus")
    bus.wait("label", "Player: RED", "the caption does not read Player: RED")

    # The board's own menu: "Exit" closes it. Then "About", "System Info..." with no tool:
    # the message box is a window to a screen reader, and Enter closes it.
    x.key("F10", "Right")
    bus.wait_focus("menu item", "Exit")
    x.key("Return")
    x.wait_title(frame, "Zandrel - [Welcome]", "the board's Exit did not close it")
    x.key("F10", "Right", "Right")
    bus.wait_focus("menu item", "About")
    x.key("Return")
    bus.wait_focus("push button", "OK", "the About box did not take the focus on OK")
    x.key("Tab")
    bus.wait_focus("push button", "System Info...")
    x.key("Return")
    bus.wait("alert", "Zandrel", "the message box is not a window on the bus")
    bus.heard("^window:activate\talert\tZandrel$")
    x.key("Return")
    bus.gone("alert", "Zandrel", "Enter did not close the message box")
    bus.wait_focus("push button", "System Info...")
    x.key("Tab")
    bus.wait_focus("link", "http://brindlemoor.example/", "Tab did not reach the About box's link")
    x.key("Escape")
    x.wait_title(frame, "Zandrel - [Welcome]", "Esc did not close the About box")

    x.key("F10", "Right", "Right", "Right")
    bus.wait_focus("menu item", "Exit")
    x.key("Return")
    app.expect_end(0, "Exit")
    session.keep(bus.events, "keyboard-events.log")


if __name__ == "__main__":
    harness.main(test)
