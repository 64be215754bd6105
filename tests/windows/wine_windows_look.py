# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Every window under Wine against the same window of the Linux build, in English and in
German: the agreement, the frame with the welcome screen, the board, the information
screen, the directions, the About box and the message box of a missing System Information
tool, each reached with the keyboard and grabbed from the same X server. Each pair has the
same size (the message box: as wide as its text), and beyond the strokes of the text, whose
faces differ (Tahoma under Wine, Liberation Sans on Linux), the same pixels in the same
places. With E2E_SHOTS set, every grab is kept there as <system>-<language>-<window>.png.
    wine_windows_look.py <Linux build> <Windows build> <stub_tool.exe>"""

import os
import subprocess

import wine_steps  # first: it finds the harness
import harness
from harness import Failure, Shot, steps, wait_for

# Each language's LANG and its windows' titles.
LANGUAGES = {"en": ("C.UTF-8", "License", "Welcome", "Playing Board", "Help 1 -- General Information",
                    "Help - Directions"),
             "de": (wine_steps.GERMAN, "Lizenz", "Willkommen", "Spielbrett", "Hilfe 1 – Allgemeines",
                    "Hilfe – Anleitung")}
# Two grabs differ in a pixel when its grey levels lie further apart than this.
THRESHOLD = "15%"
# What differs is worn down by a 3 x 3 square first: the strokes of text (one or two pixels
# wide, in other faces on the two systems) go, a filled area in another place or of another
# size stays. The share of the window's pixels that may stay:
MOST_DIFFERING = 0.015
# The message box is as wide as its text: its width may differ by the text's.
MESSAGE_WIDTH_SLACK = 0.15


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
    license = wine_steps.license_window(x, agreement)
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
    box = wine_steps.message_box(x, frame, "no message box said the System Information tool is missing")
    keep("message", box)
    x.answer(box)
    x.wait_gone(box, "the message box did not close")
    x.key("Return", window=frame)  # OK
    x.wait_title(frame, "Zandrel - [%s]" % welcome)
    wine_steps.menu(x, frame, "Exit")
    app.expect_end(0, "%s, %s: Exit" % (system, language))
    return shots


def differing(a, b):
    """The share of two grabs' pixels (of the same size) that differ beyond the strokes of text."""
    remaining = subprocess.run(["/usr/bin/convert", a.path, b.path, "-compose", "difference", "-composite",
                                "-colorspace", "gray", "-threshold", THRESHOLD, "-morphology", "Erode", "Square:1",
                                "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
    return float(remaining.stdout)


def test(session, windows_build, stub):
    x = harness.X(session)
    empty = session.folder("no-tools")
    wine = wine_steps.prefix(session, x)
    # Wine's own msinfo32 gone: the message box, as on Linux with no tool on PATH.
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
            if name == "message":
                if grab_wine.height != grab_linux.height or not (
                        abs(grab_wine.width - grab_linux.width) <= MESSAGE_WIDTH_SLACK * grab_linux.width):
                    failures.append("%s, the message box: %dx%d under Wine, %dx%d on Linux" % (
                        language, grab_wine.width, grab_wine.height, grab_linux.width, grab_linux.height))
                continue
            if (grab_wine.width, grab_wine.height) != (grab_linux.width, grab_linux.height):
                failures.append("%s, %s: %dx%d under Wine, %dx%d on Linux" % (
                    language, name, grab_wine.width, grab_wine.height, grab_linux.width, grab_linux.height))
                continue
            share = differing(grab_wine, grab_linux)
            print("%s %s: %.2f%% of the pixels differ beyond the text" % (language, name, 100 * share))
            if share > MOST_DIFFERING:
                failures.append("%s, %s: %.2f%% of the pixels differ from the Linux build's" % (
                    language, name, 100 * share))
    if failures:
        raise Failure("; ".join(failures))


wine_steps.main(test)
