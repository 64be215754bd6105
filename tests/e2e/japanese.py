# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The real program in Japanese, as a player whose desktop speaks it starts it: the
agreement (its title, its text from license_ja.txt, options and buttons), a game on the
board (whose turn it is, a stone put down, the turn passed, a win added), the About box and
the message its "System Info..." gives when no tool is found, all read back from the
window titles and over the accessibility bus. Nothing of them is English. E2E_SHOTS keeps
a screenshot of each window.
    japanese.py <build folder> <the shipped agree.dat>"""

import shutil

import harness
from harness import Failure, steps, wait_for

LANG = "ja_JP.UTF-8"
COLOURS = "赤|緑"  # the first player of a game of two


def window_titled(x, app, title, what):
    """The program's showing window whose title reads exactly that. xdotool's own matching
    does not see letters beyond ASCII: titles are compared here, whole."""
    def found():
        for window in x.windows(".", pid=app.pid):
            if x.title(window) == title:
                return window
        return None
    return wait_for(what, found, timeout=20)


def test(session, agree_dat):
    x = harness.X(session)
    bus = harness.Accessibility(session)
    program = session.copy_program()
    shutil.copy(agree_dat, program + "/agree.dat")
    # Nothing on PATH: "System Info..." finds no tool and says so.
    stubs = session.folder("stubs")
    app = session.launch([program + "/zandrel"], extra={"LANG": LANG, "PATH": stubs})

    def shot(name):
        if session.shots:
            session.keep(x.screenshot().path, "ja-%s.png" % name)

    # The agreement, its own text beside the program, named on the bus as on the screen.
    license = window_titled(x, app, "使用許諾", "no window titled 使用許諾")
    x.wait_placed(license, "the agreement is not where the program puts it")
    bus.wait("dialog", "使用許諾", "the agreement is not a dialog titled 使用許諾 on the bus")
    text = bus.wait("text", "使用許諾契約書", "no text box named 使用許諾契約書").queryText()
    first_line = text.getText(0, text.characterCount).split("\n")[0]
    if first_line != "ZANDREL フリーウェア使用許諾契約書":
        raise Failure("the agreement's text is not license_ja.txt's: it starts '%s'" % first_line)
    bus.wait("label", "ソフトウェア使用許諾契約書")
    bus.wait("radio button", "使用許諾契約に同意します")
    bus.wait("radio button", "いいえ、使用許諾契約に同意しません")
    bus.wait("push button", "キャンセル")
    bus.wait("push button", "次へ >")
    shot("agreement")
    steps.accept(x, license)
    frame = steps.frame(x, "accepting did not bring the frame", pattern="^Zandrel")
    x.wait_title(frame, "Zandrel - [ようこそ]", "the welcome screen is not titled ようこそ")
    bus.wait("label", "バージョン 3.0.0")
    shot("welcome")

    # A game of two: whose turn it is, a stone put down, the turn passed, a win added.
    bus.do("menu item", "スタート", what="no menu item スタート")
    x.wait_title(frame, "Zandrel - [ゲーム盤]", "スタート did not open the board")
    board = harness.Board.find(x, frame)
    bus.do("push button", "ゲーム開始", what="no button ゲーム開始 on the board")
    # The caption is spoken with its blanks run together.
    first = bus.wait("label", "~^手番： (%s)$" % COLOURS, "the caption does not name the first player").name
    colour = first[-1]
    stone = {"赤": "赤い石", "緑": "緑の石"}[colour]
    board.click_space(12)
    bus.wait("push button", "~^\\d+行\\d+列、%s$" % stone, "no space holds the %s on the bus" % stone)
    shot("board")
    bus.do("push button", "石を引く", what="no button 石を引く on the board")
    other = {"赤": "緑", "緑": "赤"}[colour]
    bus.wait("label", "手番： " + other, "石を引く did not pass the turn to %s" % other)
    bus.do("push button", "赤の勝ちを1つ加える", what="no button adding a win for red")
    bus.wait("label", "赤の勝ち数：1", "the score pad does not count red's win")
    def visit(item, title, label, name, back):
        """Opens a screen from the menu item, reads its label, and closes it with its own 閉じる."""
        bus.do("menu item", item, what="no menu item %s" % item)
        x.wait_title(frame, "Zandrel - [%s]" % title, "%s did not open the %s" % (item, name))
        bus.wait("label", label)
        shot(name)
        bus.do("menu item", "閉じる", what="the %s has no 閉じる" % name)
        x.wait_title(frame, "Zandrel - [%s]" % back, "the %s did not close" % name)

    visit("遊び方", "ヘルプ — 遊び方", "ゲームの遊び方", "directions", "ゲーム盤")
    bus.do("menu item", "閉じる", what="the board has no 閉じる")
    x.wait_title(frame, "Zandrel - [ようこそ]", "the board did not close")

    visit("ヘルプ", "ヘルプ 1 — 一般情報", "4. お問い合わせ先：", "information", "ようこそ")

    # The About box, and the message "System Info..." gives with no tool to start.
    bus.do("menu item", "バージョン情報", what="no menu item バージョン情報")
    bus.wait("push button", "システム情報(S)…", "no button システム情報(S)… in the About box")
    bus.wait("label", "~^Zandrelはフリーウェアです。", "the About box's notice is not in Japanese")
    shot("about")
    x.key("alt+s", window=frame)
    bus.wait("label", "現在、システム情報は利用できません。", "システム情報 gave no message in Japanese")
    box = steps.message_box(x, "the message is in no box titled Zandrel", other_than=(frame,))
    shot("message")
    x.answer(box)
    bus.gone("label", "現在、システム情報は利用できません。", "Enter did not close the message box")
    bus.do("push button", "OK", what="the About box has no OK")
    x.wait_title(frame, "Zandrel - [ようこそ]", "the About box's OK did not bring the welcome screen back")

    # "終了": the program ends before it answers the call; its end tells that it acted.
    bus.do("menu item", "終了", what="no menu item 終了", may_end=True)
    app.expect_end(0, "終了")


harness.main(test)
