# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Every window under Wine against the same window of the Linux build, in English and in
German: the agreement, the frame with the welcome screen, the board, the information
screen, the directions, the About box and the message box of a missing System Information
tool, each reached with the keyboard and grabbed from the same X server. Each pair has the
same size, and outside the text (whose faces differ: Tahoma under Wine, Liberation Sans on
Linux) the same pixels in the same places. With E2E_SHOTS set, every grab is kept there as
<system>-<language>-<window>.png.
    wine_windows_look.py <Linux build> <Windows build> <stub_tool.exe>"""

import os
import subprocess

import harness
from harness import Failure, Shot, steps, wait_for
import wine_steps

# Each language's LANG and its windows' titles.
LANGUAGES = {"en": ("C.UTF-8", "License", "Welcome", "Playing Board", "Help 1 -- General Information",
                    "Help - Directions"),
             "de": (wine_steps.GERMAN, "Lizenz", "Willkommen", "Spielbrett", "Hilfe 1 – Allgemeines",
                    "Hilfe – Anleitung")}
# Two grabs differ in a pixel when its colours lie further apart than this (ImageMagick's
# fuzz, a share of the largest distance).
FUZZ = "20%"
# The share of a window's pixels that may differ: the text, drawn in other faces.
MOST_DIFFERING = 0.06


def grab(x, window, path):
    """The window's client area as it shows, once two grabs in a row agree (it is painted)."""
    last = {}

    def settled():
        x.run("import", "-window", window, path)
        pixels = Shot(path).pixels
        same = pixels == last.get("pixels")
        last["pixels"] = pixels
        return same
    wait_for("the window %s did not settle" % window, settled, 10, every=0.2)
    return Shot(path)


def walk(session, x, launch, system, language):
    """Starts the program with the agreement unanswered and visits every window: a grab of
    each, by name."""
    _, agreement, welcome, board, information, directions = LANGUAGES[language]
    shots = {}

    def keep(name, window):
        path = os.path.join(session.tmp, "%s-%s-%s.png" % (system, language, name))
        shots[name] = grab(x, window, path)
        session.keep(path, os.path.basename(path))

    app = launch()
    license = x.wait_window("^%s$" % agreement, "the agreement did not appear", timeout=30)
    x.wait_placed(license, "the agreement")
    keep("license", license)
    wine_steps.accept_by_keyboard(x, license)
    frame = steps.frame(x, "accepting did not bring the frame", r"^Zandrel - \[")
    x.wait_title(frame, "Zandrel - [%s]" % welcome)
    keep("welcome", frame)
    wine_steps.menu(x, frame, "Start")
    x.wait_title(frame, "Zandrel - [%s]" % board)
    harness.Board.find(x, frame)
    keep("board", frame)
    x.key("F10", "Return", window=frame)  # the board's Directions
    x.wait_title(frame, "Zandrel - [%s]" % directions)
    keep("directions", frame)
    x.key("F10", "Return", window=frame)  # its Exit
    x.wait_title(frame, "Zandrel - [%s]" % board)
    x.key("F10", "Right", "Return", window=frame)  # the board's Exit
    x.wait_title(frame, "Zandrel - [%s]" % welcome)
    wine_steps.menu(x, frame, "Help")
    x.wait_title(frame, "Zandrel - [%s]" % information)
    keep("information", frame)
    x.key("F10", "Return", window=frame)
    x.wait_title(frame, "Zandrel - [%s]" % welcome)
    wine_steps.menu(x, frame, "About")
    x.wait_title(frame, "Zandrel")  # the About box is not maximised: the frame's own title
    keep("about", frame)
    x.key("alt+s", window=frame)
    box = steps.message_box(x, "no message box said the System Information tool is missing", other_than=(frame,))
    keep("message", box)
    x.answer(box)
    x.wait_gone(box, "the message box did not close")
    x.key("Return", window=frame)  # OK
    x.wait_title(frame, "Zandrel - [%s]" % welcome)
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "%s, %s: Exit" % (system, language))
    return shots


def differing(a, b):
    """The share of pixels in which two grabs of the same size differ."""
    done = subprocess.run(["/usr/bin/compare", "-metric", "AE", "-fuzz", FUZZ, a.path, b.path, "null:"],
                          capture_output=True, text=True)
    return float(done.stderr.split()[0]) / (a.width * a.height)


def test(session, windows_build, stub):
    x = harness.X(session)
    empty = session.folder("no-tools")
    # Wine's own msinfo32 gone: the message box, as on Linux with no tool on PATH.
    wine = wine_steps.prefix(session, x)
    os.remove(wine_steps.drive_c(wine, r"C:\windows\system32\msinfo32.exe"))
    program = wine_steps.unzip(session, windows_build)
    failures = []
    for language, (lang, *_) in LANGUAGES.items():
        session.row = language
        linux = session.copy_program(answer=steps.NO)
        with open(os.path.join(program, "agree.dat"), "wb") as answer:
            answer.write(steps.NO)
        on_linux = walk(session, x, lambda: session.launch(
            [linux + "/zandrel"], extra={"LANG": lang, "PATH": empty + ":" + os.environ["PATH"]}),
            "linux", language)
        wine.env["LANG"] = lang
        on_wine = walk(session, x, lambda: wine.launch([program + "/zandrel.exe"]), "wine", language)
        for name, grab_linux in on_linux.items():
            grab_wine = on_wine[name]
            if (grab_wine.width, grab_wine.height) != (grab_linux.width, grab_linux.height):
                failures.append("%s, %s: %dx%d under Wine, %dx%d on Linux" % (
                    language, name, grab_wine.width, grab_wine.height, grab_linux.width, grab_linux.height))
                continue
            share = differing(grab_wine, grab_linux)
            print("%s %s: %.1f%% of the pixels differ" % (language, name, 100 * share))
            if share > MOST_DIFFERING:
                failures.append("%s, %s: %.1f%% of the pixels differ from the Linux build's" % (
                    language, name, 100 * share))
    if failures:
        raise Failure("; ".join(failures))


wine_steps.main(test)
