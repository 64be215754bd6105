# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The About box's "System Info..." under Wine, a row for each way the tool is found: the
first registry value (MSINFO's PATH), the second (Shared Tools Location's MSINFO) with and
without the MSINFO32.EXE it names, neither with and without the system folder's
msinfo32.exe; each tool a stub that records its start, and where none is found the one
message box. Then the information screen's link: Wine's shell hands the address to the
host's xdg-open, a stub on PATH that records it.
    wine_about_and_link.py <Linux build> <Windows build> <stub_tool.exe>"""

import os

import wine_steps  # first: it finds the harness
import harness
from harness import Failure, holds, steps, wait_for, write

FIRST_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
SECOND_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"
FIRST_TOOL = r"C:\tools\first\msinfo32.exe"
SECOND_FOLDER = r"C:\tools\second"
SYSTEM_TOOL = r"C:\windows\system32\msinfo32.exe"
LINK = "http://brindlemoor.example/kesh/educat.php"


def test(session, windows_build, stub):
    x = harness.X(session)
    wine = wine_steps.prefix(session, x)
    program = wine_steps.unzip(session, windows_build)
    write(program + "/agree.dat", steps.YES)
    stubs = session.folder("stubs")
    mark = os.path.join(session.tmp, "xdg-open.mark")
    write(stubs + "/xdg-open", '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\n' % mark, 0o755)
    tools = {
        "first": wine_steps.drive_c(wine, FIRST_TOOL),
        "second": wine_steps.drive_c(wine, SECOND_FOLDER + r"\MSINFO32.EXE"),
        "system": wine_steps.drive_c(wine, SYSTEM_TOOL),
    }
    for path in tools.values():
        wine_steps.stub_as(stub, path)
    # The stub, not Wine's own msinfo32, when the system folder's file is started.
    app = wine.launch([program + "/zandrel.exe"], extra={
        "PATH": stubs + ":" + os.environ["PATH"],
        "WINEDLLOVERRIDES": wine.env["WINEDLLOVERRIDES"] + ";msinfo32.exe=n"})
    frame = steps.frame(x, "the frame did not appear", steps.WELCOME)
    wine_steps.menu(x, frame, "About")
    # The About box is not maximised: the frame shows its own title.
    x.wait_title(frame, "Zandrel", "About did not open the About box")

    def system_info(row, started):
        """Presses Alt+S; expects that tool alone started, or with None the message box."""
        session.row = row
        for path in tools.values():
            if os.path.exists(path + ".started"):
                os.remove(path + ".started")
        x.key("alt+s", window=frame)
        if started:
            wait_for("the %s tool was not started" % started,
                     lambda: os.path.exists(tools[started] + ".started"), 20)
        else:
            box = wine_steps.message_box(x, frame, "no message box said the tool is unavailable")
            x.answer(box)
            x.wait_gone(box, "the message box did not close on Enter")
        others = [name for name, path in tools.items() if name != started and os.path.exists(path + ".started")]
        if others:
            raise Failure("the %s tool was started too" % " and ".join(others))

    wine.run("reg", "add", FIRST_KEY, "/v", "PATH", "/d", FIRST_TOOL, "/f")
    wine.run("reg", "add", SECOND_KEY, "/v", "MSINFO", "/d", SECOND_FOLDER, "/f")
    system_info("the first key", "first")
    wine.run("reg", "delete", FIRST_KEY, "/v", "PATH", "/f")
    system_info("the second key with its file", "second")
    os.remove(tools["second"])
    os.remove(tools["system"])
    system_info("the second key without its file", None)
    wine.run("reg", "delete", SECOND_KEY, "/v", "MSINFO", "/f")
    wine_steps.stub_as(stub, tools["system"])
    system_info("neither key, the system folder's tool", "system")
    os.remove(tools["system"])
    system_info("neither key, no tool", None)

    session.row = "the link"
    x.key("Return", window=frame)  # OK: the welcome screen again
    x.wait_title(frame, "Zandrel - [Welcome]", "OK did not close the About box")
    wine_steps.menu(x, frame, "Help")
    x.wait_title(frame, "Zandrel - [Help 1 -- General Information]", "Help did not open the information screen")
    x.key("Tab", "Return", window=frame)
    wait_for("Enter on the link did not reach the browser", lambda: holds(mark, (LINK + "\n").encode()), 20)
    x.key("F10", "Return", window=frame)  # the screen's Exit
    x.wait_title(frame, "Zandrel - [Welcome]", "the information screen's Exit did not close it")
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "Exit")


wine_steps.main(test)
