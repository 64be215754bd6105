// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "board.h"
#include "board_services.h"
#include "child_window.h"
#include "place_table.h"
#include "score_pad.h"
#include "turns.h"

#include <QImage>

#include <array>
#include <functional>

class Announcer;
class BoardOutline;
class OptionButton;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class StoneLoader;

// The playing board: the 72 spaces in their octagon, whose turn it is with that
// player's stone, the player count, and the score pad. It shows the game and hands
// every click to it.
class BoardWindow : public ChildWindow
{
    Q_OBJECT

public:
    // The stones' pictures come from the loader, which outlives the window.
    BoardWindow(const BoardServices &services, const StoneLoader &stones, QWidget *parent = nullptr);

    // Where the controls stand, topmost first, a control inside a frame within the frame;
    // the spaces stand where the grid puts them (board_grid.h).
    static constexpr ControlPlace ControlPlaces[] = {
            {"Frame1", 2520, 1200, 1095, 1575},  {"Option3", 240, 1200, 1095, 255},
            {"Option2", 240, 720, 1215, 375},    {"Option1", 240, 360, 1095, 195},
            {"Command8", 9240, 2160, 1455, 495}, {"Command7", 10680, 1560, 615, 375},
            {"Command6", 9960, 1560, 615, 375},  {"Command5", 9120, 1560, 615, 375},
            {"Command4", 8280, 1560, 615, 375},  {"Picture2", 1080, 2760, 495, 495},
            {"Command2", 600, 1200, 1335, 735},  {"Command1", 5520, 600, 1095, 615},
            {"Frame2", 8160, 360, 3495, 2535},   {"Label6", 2520, 720, 615, 495},
            {"Label5", 1800, 720, 615, 495},     {"Label4", 960, 720, 495, 495},
            {"Label3", 240, 720, 495, 495},      {"Label2", 240, 240, 3015, 375},
            {"Frame3", 600, 2400, 1455, 1335},   {"Label8", 4920, 4200, 2175, 375},
            {"Label1", 720, 360, 2655, 375},
    };

    void load() override;
    QList<QAction *> menuActions() const override { return {m_directionsAction, m_exitAction}; }
    // How many play, and whether a game is running and whose turn it is.
    QString summary() const override;

Q_SIGNALS:
    void directionsRequested();
    // Its own "Exit".
    void exitRequested();
    // A stone picture could not be loaded and the board left itself as it was; the frame
    // tells the user, and the run goes on.
    void failed(const QString &message);

private:
    void buildControls();
    // The parts of the board, in the stacking order buildControls makes them in.
    void buildLabelsAndFrames();
    void buildSpaces();
    void buildTurnControls();
    void buildScoreButtons();
    void buildPlayerCountOptions();
    // Tab runs through the spaces, then the buttons, the current stone and the options.
    void chainTabOrder();
    void clickSpace(int index);
    // Moves the focus from a space to the next one in a direction, over the hole.
    void stepFrom(int index, int rows, int columns);
    // Loads the player's stone picture, to be shown once the turn is theirs. A picture that
    // cannot be loaded leaves everything exactly as it was, and the frame tells the user:
    // the turn is then not moved. False when it could not.
    bool loadStoneOf(PlayerColour colour);
    // Loads the player's stone and, once it is loaded, moves the turn to them and shows it;
    // false, with nothing changed, when it could not be loaded.
    bool giveTurnTo(PlayerColour player, const std::function<void()> &move);
    void showStone();
    void showBoard();
    void showSpace(int index);
    void showScores();
    // The state a screen reader is told: the board's description and its summary.
    void showState();

    Board m_board;
    ScorePad m_scores;
    Turns m_turns;
    const TurnState &m_shared;
    const StoneLoader &m_stones;
    // The pictures of the current stone and of the stone on each space, as each was loaded:
    // a stone file changed meanwhile does not change the stones already down.
    QImage m_currentStoneImage;
    std::array<QImage, SpaceCount> m_spaceImages;

    QGroupBox *m_playerCountGroup;
    OptionButton *m_twoPlayersOption;
    OptionButton *m_threePlayersOption;
    OptionButton *m_fourPlayersOption;
    QPushButton *m_resetScoresButton;
    std::array<QPushButton *, PlayerColourCount> m_addButtons; // Command4 to Command7
    PictureBox *m_currentStonePicture;
    QPushButton *m_getStoneButton;
    QPushButton *m_startGameButton;
    std::array<PictureBox *, SpaceCount> m_spaces;
    QGroupBox *m_scoreGroup;
    std::array<QLabel *, PlayerColourCount> m_counters; // Label3 to Label6
    BoardOutline *m_outline;
    QLabel *m_boardTitle;
    QLabel *m_playerCaption;
    QAction *m_directionsAction;
    QAction *m_exitAction;
    Announcer *m_announcer;
};
