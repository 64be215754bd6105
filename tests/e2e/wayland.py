# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The real program on Wayland itself, with no X server anywhere: weston's headless
compositor, the program on Qt's Wayland platform, driven over the accessibility bus as
nothing like xdotool exists there. First, with no compositor to reach, one line and status 1.
Then the agreement, wholly on the screen with the program's icon, accepted; the board opened
from the menu, a game started and a stone put down; the screen read back with weston's
screenshooter for the stone's colour at its space, the board's own colours and the frame's
icon; the app id and titles the program gives the compositor; a clean exit from the menus.
    wayland.py <build folder> <the shipped agree.dat> <packaging folder>"""

import glob
import os
import re
import shutil
import subprocess

import harness
from harness import BLACK, Failure, holds, steps, wait_for

COLOURS = {"red": (255, 0, 0), "green": (0, 255, 0)}


def test(session, agree_dat, packaging):
    program = session.copy_program()
    shutil.copy(agree_dat, program + "/agree.dat")

    # No compositor at the display named, or none named: one line and status 1.
    for display in (os.path.join(session.tmp, "no-such-socket"), ""):
        env = dict(session.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=display, XDG_RUNTIME_DIR=session.tmp)
        done = subprocess.run([program + "/zandrel"], env=env, capture_output=True, text=True, timeout=20)
        message = (done.stdout + done.stderr).strip()
        if done.returncode != 1:
            raise Failure("with no compositor at '%s' the program ended with status %d" % (display, done.returncode))
        if message != 'Zandrel: cannot open the Wayland display "%s"' % (display or "wayland-0"):
            raise Failure("with no compositor at '%s' the program said: %s" % (display, message))

    weston = harness.Weston(session)
    bus = harness.Accessibility(session)
    bus.listen()
    places = session.places()

    def press(role, name, what=None):
        bus.do(role, name, what=what or "could not press %s '%s'" % (role, name))

    # Qt draws the title bars on weston, in the program's window grey, with the window's
    # icon 8 pixels in and 4 down from the window's corner. The program's own copy of its
    # icon, as drawn there:
    grey = places.colour("windowColour")
    icon = os.path.join(session.tmp, "icon.png")
    subprocess.run(["/usr/bin/convert", packaging + "/icons/48.png", "-background", "rgb(%d,%d,%d)" % grey,
                    "-flatten", "-resize", "22x22", icon], check=True)

    def window_box(shot):
        """The one window on the screen: the box of the title bars' grey (the desktop behind
        it has none), as (left, top, right, bottom)."""
        return shot.bounds(grey)

    def shows_icon(shot, box):
        """Whether that window's title bar shows the program's icon: the best match of the
        icon near the corner differs from it by a root mean square of under 8 % (the same
        picture scaled another way, about 3 %; turned upside down, 19 %)."""
        corner = os.path.join(session.tmp, "corner.png")
        subprocess.run(["/usr/bin/convert", shot.path, "-crop", "60x40+%d+%d" % box[:2], "+repage", corner], check=True)
        done = subprocess.run(["/usr/bin/compare", "-metric", "RMSE", "-subimage-search", corner, icon, "null:"],
                              capture_output=True, text=True)
        score = re.search(r"\(([0-9.e-]+)\)", done.stderr)
        return score is not None and float(score.group(1)) < 0.08

    # WAYLAND_DEBUG logs each request the program sends the compositor, its app id and
    # window titles among them. No icon theme has the program's icon: it shows its own copy.
    app = session.launch([program + "/zandrel"], extra={
        "WAYLAND_DEBUG": "client", "QT_QPA_PLATFORM": "wayland",
        "XDG_DATA_DIRS": os.path.join(session.tmp, "no-data")})

    # The agreement: a window wholly on the screen with the program's icon (the compositor
    # places it: a Wayland program cannot place its own windows), accepted with its option
    # and "Next >".
    bus.wait("dialog", "License", "the License window did not appear on the bus", timeout=20)
    found = {}

    def agreement_drawn():
        found["shot"] = shot = weston.screenshot()
        found["box"] = box = window_box(shot)
        return box is not None and shows_icon(shot, box)
    try:
        wait_for("", agreement_drawn)
    except Failure:
        raise Failure("the agreement's title bar does not show the program's icon")
    session.keep(found["shot"].path, "wayland-agreement.png")
    left, top, right, bottom = found["box"]
    width, height = right - left + 1, bottom - top + 1
    if not (right < 1024 and bottom < 768 and width >= 628 and height >= 566):
        raise Failure("the agreement, %dx%d+%d+%d, is not wholly on the 1024 x 768 screen or is smaller than "
                      "628 x 566" % (width, height, left, top))
    press("radio button", "I accept terms of the  License.")
    bus.heard("^object:state-changed:checked=1\tradio button\tI accept terms of the  License\\.$",
              "pressing the option did not accept the agreement")
    press("push button", "Next >")
    bus.gone("dialog", "License", "Next > did not close the agreement")
    bus.wait("frame", "Zandrel - [Welcome]", "the frame did not open after the agreement")
    if not holds(program + "/agree.dat", steps.YES):
        raise Failure("agree.dat does not hold yes")

    # "Start" from the menu, "Start Game", "Get a Stone": the current stone names the colour
    # whose turn it is. A button's press action clicks it: the announcement of the new game,
    # then of the turn, tells it was done.
    press("menu item", "Start", "the menu's Start could not be pressed")
    bus.wait("frame", "Zandrel - [Playing Board]", "Start did not open the board")
    turns = "^object:state-changed:showing=1\tnotification\t(Player: |New game, )"
    for count, button in ((1, "Start Game"), (2, "Get a Stone")):
        press("push button", button)
        wait_for("no announcement of turn %d came; heard: %s" % (count, " | ".join(bus.event_lines()[-3:])),
                 lambda: bus.count_events(turns) >= count)
    stone = bus.wait("image", "~^Current stone, ", "the current stone is not on the bus").name
    colour = stone[len("Current stone, "):]
    if colour not in COLOURS:
        raise Failure("two players start with red or green, not '%s'" % colour)
    rgb = COLOURS[colour]
    press("push button", "Row 1, column 5, empty")
    bus.wait("push button", "Row 1, column 5, %s stone" % colour, "space 12 does not say it holds the %s stone" % colour)

    # The screen: the board's background (light yellow) starts at its client area's
    # top-left, below the frame's title and menu bars, found down the screen's right-hand
    # column and then along a row. A space is read at its stone's disc, which is black when
    # empty; it shows the stone once it is drawn.
    background = places.colour("boardBackground")

    def board_drawn():
        shot = weston.screenshot()
        top = shot.find_in_column(1000, background)
        left = None if top is None else shot.find_in_row(top + 5, background)
        if left is None:
            return None
        board = harness.Board(weston, left, top)
        return (shot, board) if board.stone(shot, 12) == rgb else None
    try:
        shot, board = wait_for("", board_drawn)
    except Failure:
        raise Failure("the board with the %s stone at space 12 is not on the screen" % colour)
    session.keep(shot.path, "wayland-board.png")
    for space in (33, 11, 5, 60):
        if board.stone(shot, space) != BLACK:
            raise Failure("the empty space %d is not black" % space)
    if shot.pixel(board.left + 5, board.top + 5) != background:
        raise Failure("the board's corner is not light yellow")
    if board.stone(shot, "current") != rgb:
        raise Failure("the current stone shows %s, not %s (%s)" % (board.stone(shot, "current"), colour, rgb))
    if not shows_icon(shot, window_box(shot)):
        raise Failure("the frame's title bar does not show the program's icon")

    # What the compositor was told: every top-level window (the agreement's, the frame's)
    # carries the desktop entry's id as its app id, and the frame its title.
    entry_id = os.path.basename(glob.glob(packaging + "/*.desktop")[0])[:-len(".desktop")]
    log = app.output()
    made = set(re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", log))
    named = set(t for t, a in re.findall(r'xdg_toplevel@(\d+)\.set_app_id\("(.*)"\)', log) if a == entry_id)
    if len(made) < 2:
        raise Failure("only %d top-level windows were made" % len(made))
    if made - named:
        raise Failure("xdg_toplevel@%s has no app id %s" % (sorted(made - named)[0], entry_id))
    if not re.search(r'xdg_toplevel@\d+\.set_title\("Zandrel - \[Playing Board\]"\)', log):
        raise Failure("the frame's title was not given to the compositor")

    # "Exit" on the board, then on the frame: the program ends, with status 0 (before it
    # answers the press).
    press("menu item", "Exit", "the board's Exit could not be pressed")
    bus.wait("frame", "Zandrel - [Welcome]", "the board's Exit did not close it")
    bus.do("menu item", "Exit", what="the frame's Exit could not be pressed", may_end=True)
    app.expect_end(0, "Exit")
    # Qt's own warnings ("qt.qpa.wayland: ...", "QWindow::...: ..."), as the one that a
    # window asked for something Wayland does not allow, such as activating itself.
    complaints = re.findall(r"^(?:qt\.[a-z.]+|Q[A-Za-z]+::[A-Za-z]+.*): .*$", app.output(), re.M)
    if complaints:
        raise Failure("Qt complained on Wayland: %s" % " | ".join(complaints))


harness.main(test)
