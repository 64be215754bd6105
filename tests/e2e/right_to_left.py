# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The real program in a language written from right to left, as a player whose desktop
speaks it starts it: the agreement, a game on the board, the directions, the general
information, the About box and the message its "System Info..." gives (pressed with Alt and
its access letter in the language's own letters), every text read back over the
accessibility bus as the language's catalogue words it. The agreement, the board and the
About box are laid out from the right: each control stands where the build's table puts
it, mirrored within its window (x becomes the window's width minus x minus the width), as
the bus gives its place; on the screen "Next >" stands right of "Cancel", an option's
circle right of its text and the current stone at its mirrored place, while the board's
spaces move as one picture and are not mirrored within. The frame's menu bar starts at the
right. A language written left to right ("ja") runs the same steps with every control at
its own place. E2E_SHOTS keeps a screenshot of each window, named <language>-<window>.png.
    right_to_left.py <build folder> <translations folder> <language>..."""

import os
import re
import xml.etree.ElementTree as ElementTree

import harness
from harness import Failure, steps, wait_for

RIGHT_TO_LEFT = {"ar", "he"}
# What the desktop says, as the locale a player's session sets.
LOCALES = {"ar": "ar_EG.UTF-8", "he": "he_IL.UTF-8", "ja": "ja_JP.UTF-8", "zh_CN": "zh_CN.UTF-8",
           "ko": "ko_KR.UTF-8"}
STONES = {(255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255)}
WHITE = (255, 255, 255)
COLOURS = ("red", "green", "yellow", "blue")


class Catalogue:
    """A language's catalogue file: the translation of each text, by its context and its
    English source; a text with a count by the plural form's number."""

    def __init__(self, path):
        self.texts = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                self.texts[(name, message.findtext("source"))] = forms or (translation.text or "")

    def __call__(self, context, source):
        text = self.texts.get((context, source))
        if not text or isinstance(text, list):
            raise Failure("the catalogue has no translation of %s \"%s\"" % (context, source))
        return text

    def shown(self, context, source):
        """As a screen reader gets a button's text: without the "&" of its access letter."""
        return self(context, source).replace("&", "")


class Layout:
    """Where a window's controls stand on the screen: the table's places, from the window's
    client area as the bus gives it now, mirrored within its width when the language is
    written right to left."""

    def __init__(self, bus, window, form, right_to_left):
        self.places = bus.session.places()
        self.form, self.mirrored = form, right_to_left
        self.left, self.top, self.width, _ = extents(bus, window)

    def place(self, name):
        x, y, w, h = self.places.control(self.form, name)
        if self.mirrored:
            x = self.width - x - w
        return self.left + x, self.top + y, w, h

    def centre(self, name):
        x, y, w, h = self.place(name)
        return x + w // 2, y + h // 2


def extents(bus, accessible):
    box = accessible.queryComponent().getExtents(bus.pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find_in(bus, window, role, name, what):
    """The accessible of that role and name inside the window's accessible."""
    found = [a for a in bus.walk(window) if bus.matches(a, role, name)]
    if not found:
        raise Failure("%s: no %s '%s'" % (what, role, name))
    return found[0]


def settled(what, misplaced, timeout=10):
    """Waits for misplaced() to find nothing wrong (a window may still be taking its size);
    fails with what it found last."""
    last = {}

    def right():
        last["wrong"] = misplaced()
        return not last["wrong"]
    try:
        wait_for("", right, timeout)
    except Failure:
        raise Failure("%s: %s" % (what, last["wrong"]))


def expect_places(bus, window, form, rtl, controls, what):
    """Every control of the window (its objectName: role and name on the bus) where the
    layout puts it; one failure names all that are not. Returns the layout."""
    found = {name: find_in(bus, window, role, accessible_name, what)
             for name, (role, accessible_name) in controls.items()}
    layout = {}

    def misplaced():
        layout["now"] = Layout(bus, window, form, rtl)
        return "; ".join("%s at %s, not %s" % (name, extents(bus, accessible), layout["now"].place(name))
                         for name, accessible in found.items()
                         if extents(bus, accessible) != layout["now"].place(name))
    settled(what, misplaced)
    return layout["now"]


def button_lefts(shot, y, background):
    """The x of each button's left edge along a row of the screen: its white highlight just
    right of the window's colour."""
    return [x for x in range(1, shot.width) if shot.pixel(x, y) == WHITE and shot.pixel(x - 1, y) == background]


def keep_shot(session, x, language, window):
    if session.shots:
        session.keep(x.screenshot("%s-%s.png" % (language, window)).path, "%s-%s.png" % (language, window))


def agreement(session, x, bus, app, program, t, language, rtl):
    # The program's window, whatever its title: by the process (xdotool's --all, or any
    # window named anything would do), once the window manager holds it.
    def managed():
        for window in x.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(app.pid), "--name", ".",
                            check=False).split():
            if "=" in x.property(window, "_NET_FRAME_EXTENTS"):
                return window
        return None
    license = wait_for("the agreement did not appear", managed, 20)
    x.wait_title(license, t("AgreementWindow", "License"))
    x.wait_placed(license, "the agreement")
    dialog = bus.wait("dialog", t("AgreementWindow", "License"), "the agreement is not a dialog on the bus")
    band = t("AgreementWindow", "You must read the License Agreement in order to continue.")
    layout = expect_places(bus, dialog, "frmAgree", rtl, {
        "Label1": ("label", t("AgreementWindow", "Software License Agreement")),
        "Label2": ("label", "~" + re.escape(band) + "$"),
        "Text1": ("text", t("AgreementWindow", "License Agreement")),
        "Option1": ("radio button", t("AgreementWindow", "I accept terms of the  License.")),
        "Option2": ("radio button", t("AgreementWindow", "I do not accept terms of the  License.")),
        "Command1": ("push button", t.shown("AgreementWindow", "Next >")),
        "Command2": ("push button", t.shown("AgreementWindow", "Cancel")),
    }, "the agreement")
    text = bus.wait("text", t("AgreementWindow", "License Agreement")).queryText()
    with open(os.path.join(program, "license_%s.txt" % language), encoding="utf-8") as agreement_file:
        first_line = agreement_file.readline().rstrip("\n")
    if text.getText(0, -1).splitlines()[:1] != [first_line]:
        raise Failure("the agreement's text does not start with license_%s.txt's first line" % language)

    # On the screen: the buttons' left edges in their order, and each option's circle on
    # the side its text starts from.
    if rtl and layout.place("Command1")[0] < layout.place("Command2")[0]:
        raise Failure("\"Next >\" stands left of \"Cancel\"")
    background = bus.session.places().colour("windowColour")
    want = sorted(layout.place(name)[0] for name in ("Command1", "Command2"))

    def misdrawn():
        shot = x.screenshot()
        faults = []
        lefts = button_lefts(shot, layout.centre("Command1")[1], background)
        if lefts != want:
            faults.append("the buttons' left edges are at %s, not %s" % (lefts, want))
        for name in ("Option1", "Option2"):
            ox, oy, w, h = layout.place(name)
            circle = [px for px in range(ox, ox + w) for py in range(oy, oy + h) if shot.pixel(px, py) == WHITE]
            side = ox + w - 16 if rtl else ox
            if not circle or min(circle) < side or max(circle) >= side + 16:
                faults.append("%s's circle is not at its %s end (white from x %s to %s of %d..%d)" % (
                    name, "right" if rtl else "left", circle and min(circle), circle and max(circle), ox, ox + w))
        return "; ".join(faults)
    settled("the agreement on the screen", misdrawn)
    keep_shot(session, x, language, "agreement")

    x.click(*layout.centre("Option1"))
    wait_for("\"I accept\" did not take the click at its place",
             lambda: bus.checked("radio button", t("AgreementWindow", "I accept terms of the  License.")))
    x.click(*layout.centre("Command1"))


def board_game(session, x, bus, frame, t, language, rtl):
    bus.do("menu item", t("MainFrame", "Start"), what="Start")
    x.wait_title(frame, "Zandrel - [%s]" % t("BoardWindow", "Playing Board"), "Start did not open the board")
    start = bus.wait("push button", t("BoardWindow", "Start Game"))
    board = start.parent
    controls = {
        "Command1": ("push button", t("BoardWindow", "Start Game")),
        "Command2": ("push button", t("BoardWindow", "Get a Stone")),
        "Command8": ("push button", t("BoardWindow", "Reset Scores")),
        "Frame1": ("panel", t("BoardWindow", "No. Players")),
        "Frame2": ("panel", t("BoardWindow", "Score ")),
        "Frame3": ("panel", t("BoardWindow", "Stone Color")),
        "Label2": ("label", t("BoardWindow", "Red        Green          Yellow        Blue")),
        "Label8": ("label", t("BoardWindow", "Zandrel")),
    }
    for i, colour in enumerate(COLOURS):
        controls["Command%d" % (4 + i)] = ("push button", t("BoardWindow", "Add a win for %s" % colour))
        controls["Label%d" % (3 + i)] = ("label", t("BoardWindow", "Wins for %s: %%1" % colour).replace("%1", "0"))
    for i in range(3):
        controls["Option%d" % (i + 1)] = ("radio button", r"~(?<!\d)%d(?!\d)" % (i + 2))
    layout = expect_places(bus, board, "Form1", rtl, controls, "the board")

    # The spaces, one picture: each keeps its place within it, and the picture as a whole
    # stands at its mirrored place (its outline reaches as far beyond the spaces each side).
    places = session.places()
    columns = sorted({places.control("Form1", "Picture1(%d)" % i)[0] for i in range(72)})
    rows = sorted({places.control("Form1", "Picture1(%d)" % i)[1] for i in range(72)})
    empty = re.escape(t("BoardWindow", "Row %1, column %2, empty")).replace("%1", r"(\d+)").replace("%2", r"(\d+)")
    left, right = columns[0], columns[-1] + 33
    spaces = {}

    def misplaced():
        shifts = set()
        for accessible in bus.walk(board):
            try:
                found = accessible.getRoleName() == "push button" and re.fullmatch(empty, accessible.name)
            except Exception:
                continue
            if found and bus.showing(accessible):
                row, column = int(found.group(1)), int(found.group(2))
                sx, sy, _, _ = extents(bus, accessible)
                shifts.add((sx - layout.left - columns[column - 1], sy - layout.top - rows[row - 1]))
                spaces[(row, column)] = accessible
        if len(spaces) != 72 or len(shifts) != 1:
            return "%d spaces, moved by %s" % (len(spaces), sorted(shifts))
        shift, lifted = shifts.pop()
        want = (layout.width - left - right) if rtl else 0
        if lifted != 0 or abs(shift - want) > 4:
            return "moved by %d,%d, not by about %d,0" % (shift, lifted, want)
        return ""
    settled("the 72 spaces do not move as one picture", misplaced)

    # A game: a stone put down on a space, and the current stone on the screen where its
    # mirrored place is.
    bus.do("push button", t("BoardWindow", "Start Game"), what="Start Game")
    corner = spaces[(1, 5)]
    sx, sy, _, _ = extents(bus, corner)
    border = int(places.constant("pictureBorder"))
    x.click(sx + border + 8, sy + border + 16)
    stones = {t("BoardWindow", "Row %%1, column %%2, %s stone" % colour).replace("%1", "1").replace("%2", "5")
              for colour in COLOURS}
    wait_for("the click on row 1, column 5 put no stone there", lambda: corner.name in stones)
    px, py, _, _ = layout.place("Picture2")
    shot, _ = x.wait_screen("no stone shows at the current stone's place or on the space", lambda shot: (
        shot.pixel(px + border + 8, py + border + 16) in STONES
        and shot.pixel(sx + border + 8, sy + border + 16) in STONES))
    bus.do("push button", t("BoardWindow", "Add a win for red"), what="Add")
    bus.wait("label", t("BoardWindow", "Wins for red: %1").replace("%1", "1"), "Add counted no win for red")
    keep_shot(session, x, language, "board")

    bus.do("menu item", t("BoardWindow", "Directions"), what="Directions")
    x.wait_title(frame, "Zandrel - [%s]" % t("DirectionsScreen", "Help - Directions"), "Directions did not open")
    bus.wait("label", t("DirectionsScreen", "Game Directions"))
    keep_shot(session, x, language, "directions")
    bus.do("menu item", t("DirectionsScreen", "Exit"), what="the directions' Exit")
    x.wait_title(frame, "Zandrel - [%s]" % t("BoardWindow", "Playing Board"), "the directions did not close")
    bus.wait("label", t("BoardWindow", "Wins for red: %1").replace("%1", "1"), "the board lost its score")
    bus.do("menu item", t("BoardWindow", "Exit"), what="the board's Exit")


def about_box(session, x, bus, frame, t, language, rtl):
    bus.do("menu item", t("MainFrame", "About"), what="About")
    ok = bus.wait("push button", t("AboutBox", "OK"), "the About box did not open")
    layout = expect_places(bus, ok.parent, "frmAbout", rtl, {
        "cmdOK": ("push button", t("AboutBox", "OK")),
        "cmdSysInfo": ("push button", t.shown("AboutBox", "&System Info...")),
        "lblVersion": ("label", "~^" + re.escape(t("VersionText", "Version %1")).replace("%1", r"\d+\.\d+\.\d+") + "$"),
    }, "the About box")
    keep_shot(session, x, language, "about")
    # Its access letter, as the catalogue marks it and its description names it, with Alt:
    # the key a player's keyboard in that language gives the letter.
    letter = re.search("&(.)", t("AboutBox", "&System Info...")).group(1).lower()
    if not bus.description("push button", t.shown("AboutBox", "&System Info...")).lower().endswith("+" + letter):
        raise Failure("System Info's description does not name its access letter %s" % letter)
    x.key("alt+U%04X" % ord(letter), window=frame)
    box = steps.message_box(x, "System Info gave no message box", other_than=(frame,))
    bus.wait("label", t("AboutBox", "System Information Is Unavailable At This Time"))
    keep_shot(session, x, language, "message")
    x.answer(box)
    x.wait_gone(box, "Enter did not close the message box")
    bus.do("push button", t("AboutBox", "OK"), what="the About box's OK")
    x.wait_title(frame, "Zandrel - [%s]" % t("WelcomeScreen", "Welcome"), "OK did not bring the welcome back")


def play_in(session, x, bus, translations, language):
    session.row = language
    rtl = language in RIGHT_TO_LEFT
    t = Catalogue(os.path.join(translations, "zandrel_%s.ts" % language))
    program = session.copy_program(answer=steps.NO)
    # Nothing on PATH: "System Info..." finds no tool and says so.
    app = session.launch([program + "/zandrel"], extra={"LANG": LOCALES[language], "PATH": session.folder("stubs")})
    agreement(session, x, bus, app, program, t, language, rtl)
    frame = steps.frame(x, "accepting did not bring the frame")
    x.wait_title(frame, "Zandrel - [%s]" % t("WelcomeScreen", "Welcome"))
    keep_shot(session, x, language, "welcome")

    # The menu bar's first item stands at its start: its right end, right to left.
    menu = [bus.wait("menu item", t("MainFrame", name)) for name in ("Help", "Start", "About", "Exit")]
    bar = bus.wait("menu bar", "")

    def misplaced():
        items, (left, _, width, _) = [extents(bus, item) for item in menu], extents(bus, bar)
        starts = [item[0] for item in items]
        if rtl and (starts != sorted(starts, reverse=True) or items[0][0] + items[0][2] != left + width):
            return "its items at %s in a bar from x %d, %d wide, not from the right" % (items, left, width)
        if not rtl and (starts != sorted(starts) or items[0][0] != left):
            return "its items at %s in a bar from x %d, %d wide, not from the left" % (items, left, width)
        return ""
    settled("the menu bar", misplaced)

    board_game(session, x, bus, frame, t, language, rtl)
    x.wait_title(frame, "Zandrel - [%s]" % t("WelcomeScreen", "Welcome"), "the board did not close")
    bus.do("menu item", t("MainFrame", "Help"), what="Help")
    x.wait_title(frame, "Zandrel - [%s]" % t("InformationScreen", "Help 1 -- General Information"),
                 "Help did not open the general information")
    keep_shot(session, x, language, "information")
    bus.do("menu item", t("InformationScreen", "Exit"), what="the information's Exit")
    x.wait_title(frame, "Zandrel - [%s]" % t("WelcomeScreen", "Welcome"), "the information did not close")
    about_box(session, x, bus, frame, t, language, rtl)
    bus.do("menu item", t("MainFrame", "Exit"), what="Exit", may_end=True)
    app.expect_end(0, "Exit")


def test(session, translations, *languages):
    x = harness.X(session)
    bus = harness.Accessibility(session)
    for language in languages:
        play_in(session, x, bus, translations, language)
    session.row = ""


harness.main(test)
