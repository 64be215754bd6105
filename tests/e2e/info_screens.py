# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The information screens on the real program in a real X server: "About" from the menu
replaces the welcome screen with the About box, whose "System Info..." starts a stub
hardinfo found first on PATH and whose "OK" brings the welcome screen back; "Help" shows
the general information screen, whose link runs a stub xdg-open with exactly the address,
and whose "Exit" closes it.
    info_screens.py <build folder>"""

import os

import harness
from harness import Failure, read, steps, wait_for, write
from harness.x11 import centre

LOGO_STONE = (96, 96, 96)
ADDRESS = "http://brindlemoor.example/kesh/educat.php"


def test(session):
    x = harness.X(session)
    places = session.places()
    program = session.copy_program(answer=steps.YES)
    # Stubs first on PATH, each leaving a mark file with the arguments it was given. The
    # tool's folder has a blank and shell characters in its name: the program must start it
    # as a plain path. (Qt splits the browser's path at blanks, so xdg-open's folder has none.)
    tools = session.folder("sys tools; $(touch pwned)")
    links = session.folder("links")
    marks = {}
    for folder, name in ((tools, "hardinfo"), (links, "xdg-open")):
        marks[name] = os.path.join(session.tmp, name + ".mark")
        write(os.path.join(folder, name), '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\n' % marks[name], 0o755)
    app = session.launch([program + "/zandrel"], extra={"PATH": "%s:%s:%s" % (tools, links, session.env["PATH"])},
                         cwd=session.tmp)
    frame = steps.frame(x, pattern=steps.WELCOME)
    welcome_cyan = places.colour("welcomeBackground")
    link_colour = places.colour("linkColour")

    def link_box(shot):
        """The box of the screen's pixels of the links' colour (the link's text)."""
        found = shot.bounds(link_colour)
        return found if found and found[2] - found[0] + 1 < shot.width else None

    # "About": the About box shows, the welcome screen is gone, the frame's menu stays.
    x.click_menu(frame, "MDIForm1/mnuabout")

    def about_shows(shot):
        return (x.title(frame) == "Zandrel" and shot.count(welcome_cyan) == 0 and shot.count(LOGO_STONE) > 0
                and link_box(shot))
    try:
        shot, (link_left, link_top, _, _) = x.wait_screen("", about_shows)
    except Failure:
        shot = x.screenshot()
        raise Failure("with the About box active the frame reads '%s'" % x.title(frame) if x.title(frame) != "Zandrel"
                      else "the welcome screen is still showing behind the About box" if shot.count(welcome_cyan)
                      else "the About box's logo is not on the screen" if not shot.count(LOGO_STONE)
                      else "the About box's link is not on the screen")
    session.keep(shot.path, "about-box.png")

    # "System Info..." by its access key: the stub hardinfo runs, with no arguments.
    x.key("alt+s", window=frame)
    wait_for("System Info did not start the hardinfo found on PATH", lambda: os.path.exists(marks["hardinfo"]))
    if read(marks["hardinfo"]).strip():
        raise Failure("hardinfo was given arguments: %s" % read(marks["hardinfo"]))
    if os.path.exists(os.path.join(session.tmp, "pwned")):
        raise Failure("a shell read the tool's path")

    # "OK", clicked where it stands relative to the link, whose text starts at its label's
    # left and 2 pixels below its top: the welcome screen is back.
    about_left, about_top, _, _ = places.control("frmAbout", "lblLink")
    x.click(*centre(link_left - about_left, link_top - 2 - about_top, places.control("frmAbout", "cmdOK"), 1))
    x.wait_title(frame, "Zandrel - [Welcome]", "OK did not bring the welcome screen back")
    x.wait_screen("after OK the welcome screen does not show, or the About box still does",
                  lambda shot: shot.count(welcome_cyan) > 0 and shot.count(LOGO_STONE) == 0)

    # "Help": the general information screen and its own menu.
    x.click_menu(frame, "MDIForm1/mnuHelp")
    x.wait_title(frame, "Zandrel - [Help 1 -- General Information]", "Help did not open the information screen")
    shot, (left, top, right, bottom) = x.wait_screen("the information screen's link is not on the screen", link_box)
    session.keep(shot.path, "general-information.png")
    x.click((left + right) // 2, (top + bottom) // 2)
    wait_for("a click on the link did not run xdg-open", lambda: read(marks["xdg-open"]))
    opened = read(marks["xdg-open"]).decode().strip()
    if opened != ADDRESS:
        raise Failure("xdg-open was given '%s'" % opened)
    if x.title(frame) != "Zandrel - [Help 1 -- General Information]":
        raise Failure("the link left the screen: '%s'" % x.title(frame))

    # Its "Exit", the only item of its menu, closes it.
    x.click_menu(frame, "frmhelp/mnuExit")
    x.wait_title(frame, "Zandrel - [Welcome]", "Exit did not close the information screen")
    steps.exit_program(x, frame, app)


harness.main(test)
