# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The real program in German and in French, as a player whose desktop speaks that language
starts it: the agreement (its title, options and buttons, and the agreement text of that
language beside the program), a game on the board (its title and whose turn it is), the
About box and the message its "System Info..." gives when no tool is found, all read back
from the window titles and over the accessibility bus; the directions and the general
information by their titles. Nothing of them is English. The menus are chosen over the bus
by their items' names. E2E_SHOTS keeps a screenshot of each window.
    languages.py <build folder> <the shipped agree.dat> [language...]"""

import re
import shutil

import harness
from harness import Failure, steps

# A language's texts, as its catalogue gives them; "caption" is a regular expression.
LANGUAGES = [
    dict(language="de", locale="de_DE.UTF-8", license="Lizenz", accept="Ich akzeptiere die Lizenz.", next="Weiter >",
         welcome="Willkommen", board="Spielbrett", caption="^Spieler: (ROT|GRÜN)$", start_game="Neues Spiel",
         system_info="Systeminfo…", unavailable="Systeminformationen sind zurzeit nicht verfügbar",
         license_line="ZANDREL-FREEWARE-LIZENZ", directions="Hilfe – Anleitung", information="Hilfe 1 – Allgemeines",
         menu_help="Hilfe", menu_start="Spielen", menu_about="Info", menu_exit="Beenden", menu_directions="Anleitung",
         menu_close="Schließen"),
    dict(language="fr", locale="fr_FR.UTF-8", license="Licence", accept="J’accepte la licence.", next="Suivant >",
         welcome="Bienvenue", board="Plateau de jeu", caption=r"^Joueur\s:\s(ROUGE|VERT)$", start_game="Commencer",
         system_info="Infos système…",
         unavailable="Les informations système ne sont pas disponibles pour le moment",
         license_line="LICENCE GRATUITE DE ZANDREL", directions="Aide – Règles du jeu",
         information="Aide 1 – Informations générales", menu_help="Aide", menu_start="Jouer", menu_about="À propos",
         menu_exit="Quitter", menu_directions="Règles", menu_close="Fermer"),
]


def play_in(session, x, bus, answer, stubs, t):
    session.row = t["language"]

    def shot(name):
        if session.shots:
            session.keep(x.screenshot().path, "%s-%s.png" % (session.row, name))

    def titled(title, what):
        x.wait_title(frame, "Zandrel - [%s]" % title, what)

    def choose(item, what):
        bus.do("menu item", item, what="no menu item '%s' (%s)" % (item, what))

    program = session.copy_program()
    shutil.copy(answer, program + "/agree.dat")
    # The session's LANGUAGE is empty; the desktop's locale says the language.
    app = session.launch([program + "/zandrel"], extra={"PATH": stubs, "LANG": t["locale"]})

    license = x.wait_window("^%s$" % re.escape(t["license"]), "no window titled '%s'" % t["license"])
    x.wait_placed(license, "the agreement")
    x.focus(license)
    bus.wait("dialog", t["license"], "the agreement is not a dialog titled '%s' on the bus" % t["license"])
    bus.wait("radio button", t["accept"], "no option '%s'" % t["accept"])
    bus.wait("push button", t["next"], "no button '%s'" % t["next"])
    with open("%s/license_%s.txt" % (program, t["language"]), encoding="utf-8") as text:
        if t["license_line"] not in text.readline():
            raise Failure("license_%s.txt is not beside the program" % t["language"])
    shot("agreement")
    steps.accept(x, license)
    frame = steps.frame(x)
    titled(t["welcome"], "the welcome screen is not titled '%s'" % t["welcome"])
    shot("welcome")

    # A game: the board, "Start Game", a stone put down; the caption names the player.
    choose(t["menu_start"], "the frame's Start")
    titled(t["board"], "the board is not titled '%s'" % t["board"])
    board = harness.Board.find(x, frame)
    bus.wait("push button", t["start_game"], "no button '%s' on the board" % t["start_game"])
    board.click("Command1")
    board.click_space(12)
    bus.wait("label", "~" + t["caption"], "no caption like '%s' on the board" % t["caption"])
    shot("board")
    def read_and_close(item, title, name, back):
        """A screen a menu item opens, and its "Exit", the only item of its menu."""
        choose(t[item], "the menu's %s" % name)
        titled(t[title], "the %s are not titled '%s'" % (name, t[title]))
        shot(name)
        choose(t["menu_close"], "the %s' Exit" % name)
        titled(t[back], "the %s did not close" % name)
    read_and_close("menu_directions", "directions", "directions", "board")
    # The board's own "Exit", its menu's last item.
    choose(t["menu_close"], "the board's Exit")
    titled(t["welcome"], "the board did not close")
    read_and_close("menu_help", "information", "information", "welcome")

    # The About box, and the message its "System Info..." gives with no tool on PATH.
    choose(t["menu_about"], "the frame's About")
    bus.wait("push button", t["system_info"], "no button '%s' in the About box" % t["system_info"])
    shot("about")
    x.key("alt+s", window=frame)
    # The frame reads "Zandrel" too while the About box is active: the box is the other one.
    box = steps.message_box(x, "System Info gave no message box", other_than=(frame,))
    bus.wait("label", t["unavailable"], "the message box does not say '%s'" % t["unavailable"])
    shot("message")
    x.answer(box)
    x.wait_gone(box, "Enter did not close the message box")
    # The frame's "Exit": the program ends before it answers the call, so only its end
    # tells that the item acted.
    bus.do("menu item", t["menu_exit"], what="no menu item '%s' on the frame" % t["menu_exit"], may_end=True)
    app.expect_end(0, "Exit")


def test(session, answer, *languages):
    x = harness.X(session)
    bus = harness.Accessibility(session)
    stubs = session.folder("stubs")
    for t in LANGUAGES:
        if not languages or t["language"] in languages:
            play_in(session, x, bus, answer, stubs, t)
    session.row = ""


harness.main(test)
