#!/bin/bash
# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
# The real program in German and in French, as a player whose desktop speaks that language
# starts it: the agreement (its title, options and buttons, and the agreement text of that
# language beside the program), a game on the board (its title and whose turn it is), the
# About box and the message its "System Info..." gives when no tool is found, all read
# back from the window titles and over the accessibility bus; the directions and the
# general information by their titles. Nothing of them is English.
# E2E_SHOTS keeps a screenshot of each window.
#   languages.sh <build folder> <the shipped agree.dat>
. "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_accessibility
stubs="$E2E_TMP/stubs"
mkdir -p "$stubs"
# Waits (up to 20 s) for the frame's title to read "Zandrel - [<the child's title>]",
# compared whole as the window gives it (xdotool's patterns trip on letters beyond ASCII).
wait_frame_title() {
    local _
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$frame" 2>/dev/null)" = "Zandrel - [$1]" ] && return 0
        sleep 0.2
    done
    return 1
}
shot() { [ -z "${E2E_SHOTS:-}" ] || e2e_screenshot "$E2E_SHOTS/$E2E_ROW-$1.png"; }

# language, locale, the texts to find: License title, "I accept", "Next >", welcome
# title, board title, caption (a regular expression), Start Game, System Info, the message,
# the agreement's first line, the directions' and the general information's titles, the
# board's "Exit", the frame's "Exit".
play_in() {
    local language=$1 locale=$2 license_title=$3 accept=$4 next=$5 welcome=$6 board=$7 caption=$8 start=$9
    local system_info=${10} unavailable=${11} license_line=${12} directions=${13} information=${14} board_exit=${15}
    local frame_exit=${16}
    E2E_ROW=$language
    local program frame license
    program=$(e2e_copy_program "$build")
    cp "$answer" "$program/agree.dat"
    # The developer's LANGUAGE is cleared by lib.sh; the desktop's locale says the language.
    PATH="$stubs" LANG=$locale e2e_start_program "$program/zandrel"

    license=$(e2e_wait_window "^$license_title\$") || fail "no window titled '$license_title'"
    xdotool windowfocus --sync "$license"
    e2e_atspi wait dialog "$license_title" || fail "the agreement is not a dialog titled '$license_title' on the bus"
    e2e_atspi wait "radio button" "$accept" || fail "no option '$accept'"
    e2e_atspi wait "push button" "$next" || fail "no button '$next'"
    head -1 "$program/license_$language.txt" | grep -q "$license_line" || fail "license_$language.txt is not beside the program"
    shot agreement
    e2e_accept_agreement "$license"
    frame=$(e2e_wait_frame) || exit 1
    wait_frame_title "$welcome" || fail "the welcome screen is not titled '$welcome': '$(xdotool getwindowname "$frame")'"
    shot welcome

    # A game: the board, "Start Game", a stone put down; the caption names the player.
    e2e_click_menu "$frame" 2
    wait_frame_title "$board" || fail "the board is not titled '$board': '$(xdotool getwindowname "$frame")'"
    sleep 0.5
    e2e_find_board "$frame"
    e2e_atspi wait "push button" "$start" || fail "no button '$start' on the board"
    e2e_click_board Command1
    e2e_click_space 12
    e2e_atspi wait label "~$caption" || fail "no caption like '$caption' on the board"
    shot board
    # Its directions, and their "Exit", the only item of their menu.
    e2e_click_menu "$frame" 1
    wait_frame_title "$directions" || fail "the directions are not titled '$directions'"
    sleep 0.5
    shot directions
    e2e_click_menu "$frame" 1
    wait_frame_title "$board" || fail "the directions did not close"
    sleep 0.5 # the board's menu is back once it is active again
    # The board's own "Exit", its menu's last item, chosen over the bus.
    e2e_atspi do "menu item" "$board_exit" || fail "no menu item '$board_exit' on the board"
    wait_frame_title "$welcome" || fail "the board did not close"

    # The general information, and its "Exit".
    e2e_click_menu "$frame" 1
    wait_frame_title "$information" || fail "the information is not titled '$information'"
    sleep 0.5
    shot information
    e2e_click_menu "$frame" 1
    wait_frame_title "$welcome" || fail "the information did not close"

    # The About box, and the message its "System Info..." gives with no tool on PATH.
    e2e_click_menu "$frame" 3
    e2e_atspi wait "push button" "$system_info" || fail "no button '$system_info' in the About box"
    sleep 0.3
    shot about
    xdotool windowfocus --sync "$frame"
    xdotool key alt+s
    local box
    # The frame reads "Zandrel" too while the About box is active: the box is the other one.
    local _
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Zandrel$' 2>/dev/null | grep -vx "$frame" | head -1)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || fail "System Info gave no message box"
    e2e_atspi wait label "$unavailable" || fail "the message box does not say '$unavailable'"
    shot message
    xdotool windowfocus --sync "$box"
    sleep 0.3
    xdotool key Return
    # Gone from the screen: destroyed, or kept unmapped.
    shows() { xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; }
    for _ in $(seq 100); do
        shows || break
        sleep 0.1
    done
    shows && fail "Enter did not close the message box"
    # The frame's "Exit" over the bus: the menu bar's places on the screen are the English
    # captions' ones, and a longer "About" covers where "Exit" would be. The program ends
    # before it answers the call, so only its end tells that the item acted.
    e2e_atspi wait "menu item" "$frame_exit" || fail "no menu item '$frame_exit' on the frame"
    e2e_atspi do "menu item" "$frame_exit" 2>/dev/null || true
    e2e_wait_program_end
    [ "$E2E_STATUS" = 0 ] || fail "$language: Exit ended the program with status $E2E_STATUS"
}

build=$1 answer=$2
play_in de de_DE.UTF-8 Lizenz "Ich akzeptiere die Lizenz." "Weiter >" Willkommen Spielbrett \
    '^Spieler: (ROT|GRÜN)$' "Neues Spiel" "Systeminfo…" "Systeminformationen sind zurzeit nicht verfügbar" \
    ZANDREL-FREEWARE-LIZENZ "Hilfe – Anleitung" "Hilfe 1 – Allgemeines" Schließen Beenden
play_in fr fr_FR.UTF-8 Licence "J’accepte la licence." "Suivant >" Bienvenue "Plateau de jeu" \
    '^Joueur : (ROUGE|VERT)$' Commencer "Infos système…" "Les informations système ne sont pas disponibles pour le moment" \
    "LICENCE GRATUITE DE ZANDREL" "Aide – Règles du jeu" "Aide 1 – Informations générales" Fermer Quitter
echo "PASS"
