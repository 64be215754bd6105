// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "board_window.h"

#include "announcer.h"
#include "board_grid.h"
#include "board_outline.h"
#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "option_button.h"
#include "picture_box.h"
#include "stone_loader.h"
#include "twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

namespace {

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRgb background)
{
    auto *frame = placed(new QGroupBox(caption, parent), BoardWindow::ControlPlaces, name);
    paintBackground(frame, background);
    return frame;
}

OptionButton *makeOption(QGroupBox *frame, const char *name, const QString &text)
{
    OptionButton *option = placeOption(frame, BoardWindow::ControlPlaces, name, text);
    paintBackground(option, frame->palette().color(QPalette::Window).rgb());
    return option;
}

// What the board says of a colour: a whole phrase for each colour, red to blue, so that
// each language can word (and decline) every one its own way.
using ColourPhrases = std::array<const char *, PlayerColourCount>;

// Whose turn it is, over the board. The blanks place the colour on the screen.
constexpr ColourPhrases Captions{
        //: Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour
        QT_TRANSLATE_NOOP("BoardWindow", "Player:   RED"),
        //: Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour
        QT_TRANSLATE_NOOP("BoardWindow", "Player:   GREEN"),
        //: Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour
        QT_TRANSLATE_NOOP("BoardWindow", "Player:   YELLOW"),
        //: Caption over the board, whose turn it is: label, 177 x 25 px, 18 px bold; the blanks place the colour
        QT_TRANSLATE_NOOP("BoardWindow", "Player:   BLUE"),
};

// The "Add" button of a colour, as a screen reader names it.
constexpr ColourPhrases AddWinNames{
        //: Screen reader name of the red column's "Add" button; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Add a win for red"),
        //: Screen reader name of the green column's "Add" button; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Add a win for green"),
        //: Screen reader name of the yellow column's "Add" button; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Add a win for yellow"),
        //: Screen reader name of the blue column's "Add" button; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Add a win for blue"),
};

// The picture of the stone drawn, as a screen reader names it.
constexpr ColourPhrases CurrentStoneNames{
        //: Screen reader name of the picture of the stone drawn (a red one); not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Current stone, red"),
        //: Screen reader name of the picture of the stone drawn (a green one); not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Current stone, green"),
        //: Screen reader name of the picture of the stone drawn (a yellow one); not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Current stone, yellow"),
        //: Screen reader name of the picture of the stone drawn (a blue one); not shown
        QT_TRANSLATE_NOOP("BoardWindow", "Current stone, blue"),
};

// A counter of the score pad as a screen reader names it, and as "Add" announces it.
constexpr ColourPhrases WinsNames{
        //: Screen reader name of red's counter on the score pad, also spoken after "Add"; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Wins for red: %1"),
        //: Screen reader name of green's counter on the score pad, also spoken after "Add"; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Wins for green: %1"),
        //: Screen reader name of yellow's counter on the score pad, also spoken after "Add"; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Wins for yellow: %1"),
        //: Screen reader name of blue's counter on the score pad, also spoken after "Add"; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Wins for blue: %1"),
};

// What a space holds, as a screen reader hears it after a placement.
constexpr ColourPhrases StoneWords{
        //: Spoken after a red stone is placed on a board space; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "red stone"),
        //: Spoken after a green stone is placed on a board space; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "green stone"),
        //: Spoken after a yellow stone is placed on a board space; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "yellow stone"),
        //: Spoken after a blue stone is placed on a board space; not shown
        QT_TRANSLATE_NOOP("BoardWindow", "blue stone"),
};

// A space holding a stone as a screen reader names it: where it stands on the board,
// counted from 1 at the top left, and what it holds.
constexpr ColourPhrases SpaceNames{
        //: Screen reader name of a board space holding a red stone; not shown. %1 the row, %2 the column (from 1)
        QT_TRANSLATE_NOOP("BoardWindow", "Row %1, column %2, red stone"),
        //: Screen reader name of a board space holding a green stone; not shown. %1 the row, %2 the column (from 1)
        QT_TRANSLATE_NOOP("BoardWindow", "Row %1, column %2, green stone"),
        //: Screen reader name of a board space holding a yellow stone; not shown. %1 the row, %2 the column (from 1)
        QT_TRANSLATE_NOOP("BoardWindow", "Row %1, column %2, yellow stone"),
        //: Screen reader name of a board space holding a blue stone; not shown. %1 the row, %2 the column (from 1)
        QT_TRANSLATE_NOOP("BoardWindow", "Row %1, column %2, blue stone"),
};

// An "Add" button's description: that colour's score as the pad shows it.
constexpr ColourPhrases ScoreSentences{
        //: Screen reader description of the red column's "Add" button; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Score for red: %1."),
        //: Screen reader description of the green column's "Add" button; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Score for green: %1."),
        //: Screen reader description of the yellow column's "Add" button; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Score for yellow: %1."),
        //: Screen reader description of the blue column's "Add" button; not shown. %1 the number of wins
        QT_TRANSLATE_NOOP("BoardWindow", "Score for blue: %1."),
};

// What "Start Game" announces: a new game, how many play and who starts.
constexpr ColourPhrases NewGameSentences{
        //: Spoken when "Start Game" starts a game that red begins; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "New game, %n players. Red starts."),
        //: Spoken when "Start Game" starts a game that green begins; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "New game, %n players. Green starts."),
        //: Spoken when "Start Game" starts a game that yellow begins; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "New game, %n players. Yellow starts."),
        //: Spoken when "Start Game" starts a game that blue begins; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "New game, %n players. Blue starts."),
};

// Whose turn it is in a running game.
constexpr ColourPhrases TurnSentences{
        //: Screen reader description of the board while a game runs and it is red's turn; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "A game of %n players is running. Red to play."),
        //: Screen reader description of the board while a game runs and it is green's turn; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "A game of %n players is running. Green to play."),
        //: Screen reader description of the board while a game runs and it is yellow's turn; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "A game of %n players is running. Yellow to play."),
        //: Screen reader description of the board while a game runs and it is blue's turn; not shown. %n the number of players (2 to 4)
        QT_TRANSLATE_N_NOOP("BoardWindow", "A game of %n players is running. Blue to play."),
};

// The colour's phrase in the program's language; `count` fills a plural's %n.
static_assert(int(PlayerColour::Red) == 1 && int(PlayerColour::Blue) == PlayerColourCount,
              "the phrases stand in the order of the colours' numbers");
QString phrase(const ColourPhrases &phrases, PlayerColour colour, int count = -1)
{
    return BoardWindow::tr(phrases[int(colour) - 1], nullptr, count);
}

QString captionOf(PlayerColour colour)
{
    return phrase(Captions, colour);
}

QString contentWord(const std::optional<Stone> &stone)
{
    if (!stone)
        //: Spoken after a click on a board space that stays empty; not shown
        return BoardWindow::tr("empty");
    return phrase(StoneWords, stone->colour);
}

QString spaceName(Cell cell, const std::optional<Stone> &stone)
{
    const int row = cell.row + 1;
    const int column = cell.column + 1;
    if (!stone)
        //: Screen reader name of an empty board space; not shown. %1 the row, %2 the column (from 1)
        return BoardWindow::tr("Row %1, column %2, empty").arg(row).arg(column);
    return phrase(SpaceNames, stone->colour).arg(row).arg(column);
}

} // namespace

BoardWindow::BoardWindow(const BoardServices &services, const StoneLoader &stones, QWidget *parent)
    : ChildWindow(parent)
    , m_turns(m_board, services)
    , m_shared(services.shared)
    , m_stones(stones)
    , m_currentStoneImage(storedRedStone())
    //: Menu item of the board window; the menu bar gives it room
    , m_directionsAction(new QAction(tr("Directions"), this))
    //: Menu item of the board window: closes the board; the menu bar gives it room
    , m_exitAction(new QAction(tr("Exit"), this))
    , m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("Form1"));
    //: Title of the board window; no fixed width
    setWindowTitle(tr("Playing Board"));
    paintBackground(this, Colours::BoardBackground);
    buildControls();
    chainTabOrder();
    // The layout reaches beyond any stored size: the frame scrolls when it cannot show it all.
    setMinimumSize(Places::extent(this));

    m_directionsAction->setObjectName(QStringLiteral("mnuDir"));
    m_exitAction->setObjectName(QStringLiteral("mnuExit"));
    connect(m_directionsAction, &QAction::triggered, this, &BoardWindow::directionsRequested);
    connect(m_exitAction, &QAction::triggered, this, &BoardWindow::exitRequested);
}

// Controls are made from the bottom of the stacking order up: labels and lines under
// everything, then frames, spaces and buttons.
void BoardWindow::buildControls()
{
    buildLabelsAndFrames();
    buildSpaces();
    buildTurnControls();
    buildScoreButtons();
    buildPlayerCountOptions();
}

void BoardWindow::buildLabelsAndFrames()
{
    const QFont title = Fonts::msSansSerif(13.5, Fonts::Bold);
    m_playerCaption = placeLabel(this, ControlPlaces,
                                 {"Label1", captionOf(m_turns.currentStone().colour), title});
    //: Name of the game on the board: label, 145 x 25 px, 18 px bold
    m_boardTitle = placeLabel(this, ControlPlaces,
                              {"Label8", tr("Zandrel"), title, Qt::AlignHCenter | Qt::AlignTop});
    m_boardTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_outline = new BoardOutline(this);

    //: Frame caption over the current stone: 97 px wide frame, 11 px; the text may use 81 px
    makeFrame(this, "Frame3", tr("Stone Color"), Colours::StoneFrame);

    //: Frame caption of the score pad: 233 px wide frame, 11 px
    m_scoreGroup = makeFrame(this, "Frame2", tr("Score "), Colours::ScoreFrame);
    paintText(m_scoreGroup, Colours::ScoreCaption);
    //: Label over the four score columns, 201 x 25 px, 11 px: the blanks put each colour over its column (columns start at 0, 56, 112 and 160 px)
    placeLabel(m_scoreGroup, ControlPlaces,
               {"Label2", tr("Red        Green          Yellow        Blue"), font()});
    const std::array<const char *, PlayerColourCount> counterNames{"Label3", "Label4", "Label5",
                                                                   "Label6"};
    for (int i = 0; i < PlayerColourCount; ++i) {
        m_counters[i]
                = placeLabel(m_scoreGroup, ControlPlaces,
                             {counterNames[i], QString(), font(), Qt::AlignHCenter | Qt::AlignTop});
    }
}

void BoardWindow::buildSpaces()
{
    for (int index = 0; index < SpaceCount; ++index) {
        auto *space = new PictureBox(this);
        space->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
        space->setPressable(true);
        // The spaces are one picture with the outline: right to left, the picture moves as
        // a whole and is not mirrored within.
        Places::place(space, BoardGrid::placeOf(cellOf(index)), m_outline->drawing(),
                      ControlPlace::TableSize);
        connect(space, &PictureBox::clicked, this, [this, index] { clickSpace(index); });
        connect(space, &PictureBox::stepRequested, this,
                [this, index](int rows, int columns) { stepFrom(index, rows, columns); });
        m_spaces[index] = space;
    }
}

void BoardWindow::buildTurnControls()
{
    //: Button, 73 x 41 px, 11 px: starts a game (one line; the text may use 65 px)
    m_startGameButton = placeButton(this, ControlPlaces, "Command1", tr("Start Game"));
    // Ctrl+N, the desktops' key for a new game, from anywhere on the board; the focus
    // stays where it is.
    m_startGameButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    //: Screen reader description of the "Start Game" button; not shown. Ctrl+N is the key's name as the keyboard shows it
    m_startGameButton->setAccessibleDescription(tr("Starts a new game. Shortcut: Ctrl+N"));
    connect(m_startGameButton, &QPushButton::clicked, this, [this] {
        const PlayerColour first = m_turns.drawFirstPlayer();
        if (giveTurnTo(first, [&] {
                m_turns.startGame(first);
                showBoard();
            }))
            m_announcer->announce(phrase(NewGameSentences, first, m_shared.playerCount()));
    });
    //: Button, 89 x 49 px, 11 px: passes the turn to the next player (one line; the text may use 81 px)
    m_getStoneButton = placeButton(this, ControlPlaces, "Command2", tr("Get a Stone"));
    // Pressed from anywhere on the board without tabbing past the spaces, and the focus
    // stays where it was. Not Alt and a letter: the caption keeps its text, so no letter
    // could show it, and with a screen reader running Qt may deliver Alt's release last,
    // which opens the menu bar.
    m_getStoneButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    //: Screen reader description of the "Get a Stone" button; not shown. Ctrl+G is the key's name as the keyboard shows it
    m_getStoneButton->setAccessibleDescription(tr("Shortcut: Ctrl+G"));
    connect(m_getStoneButton, &QPushButton::clicked, this, [this] {
        const PlayerColour next = m_turns.nextInTurn();
        if (giveTurnTo(next, [&] { m_turns.nextPlayer(next); }))
            m_announcer->announce(m_playerCaption->accessibleName());
    });

    m_currentStonePicture = placed(new PictureBox(this), ControlPlaces, "Picture2");
    m_currentStonePicture->setBackground(QApplication::palette().color(QPalette::Button).rgb());
}

void BoardWindow::buildScoreButtons()
{
    // The "Add" buttons sit over the score frame, each right under its counter.
    const std::array<const char *, PlayerColourCount> addNames{"Command4", "Command5", "Command6",
                                                               "Command7"};
    for (int i = 0; i < PlayerColourCount; ++i) {
        //: Button under each colour of the score pad, 41 x 25 px, 11 px: adds a win to that colour (the text may use 33 px)
        m_addButtons[i] = placeButton(this, ControlPlaces, addNames[i], tr("Add"));
        const PlayerColour colour = playerColour(i + 1);
        m_addButtons[i]->setAccessibleName(phrase(AddWinNames, colour));
        connect(m_addButtons[i], &QPushButton::clicked, this, [this, colour, i] {
            m_scores.addWin(colour);
            showScores();
            m_announcer->announce(m_counters[i]->accessibleName());
        });
    }
    //: Button, 97 x 33 px, 11 px: sets every score back to 0 (the text may use 89 px)
    m_resetScoresButton = placeButton(this, ControlPlaces, "Command8", tr("Reset Scores"));
    connect(m_resetScoresButton, &QPushButton::clicked, this, [this] {
        m_scores.resetScores();
        showScores();
        QStringList all;
        for (const QLabel *counter : m_counters)
            all << counter->accessibleName();
        m_announcer->announce(all.join(QStringLiteral(", ")));
    });
}

void BoardWindow::buildPlayerCountOptions()
{
    //: Frame caption over the options 2, 3, 4: 73 px wide frame, 11 px; the text may use 57 px
    m_playerCountGroup = makeFrame(this, "Frame1", tr("No. Players"), Colours::PlayersFrame);
    //: Option: two players, 11 px; keep the digit
    m_twoPlayersOption = makeOption(m_playerCountGroup, "Option1", tr("2"));
    //: Option: three players, 11 px; keep the digit
    m_threePlayersOption = makeOption(m_playerCountGroup, "Option2", tr("3"));
    //: Option: four players, 11 px; keep the digit
    m_fourPlayersOption = makeOption(m_playerCountGroup, "Option3", tr("4"));
    m_twoPlayersOption->setChecked(true);
    const std::array<std::pair<OptionButton *, int>, 3> counts{
            {{m_twoPlayersOption, 2}, {m_threePlayersOption, 3}, {m_fourPlayersOption, 4}}};
    for (const auto &[option, count] : counts) {
        //: Screen reader name of the option for 2, 3 or 4 players; not shown. %n the number of players
        option->setAccessibleName(tr("%n players", nullptr, count));
        connect(option, &QRadioButton::toggled, this, [this, count = count](bool chosen) {
            if (chosen) {
                m_turns.setPlayerCount(count);
                showState();
            }
        });
    }
}

void BoardWindow::chainTabOrder()
{
    QList<QWidget *> order(m_spaces.begin(), m_spaces.end());
    order << m_startGameButton << m_getStoneButton << m_currentStonePicture;
    for (QPushButton *add : m_addButtons)
        order << add;
    order << m_resetScoresButton << m_twoPlayersOption << m_threePlayersOption
          << m_fourPlayersOption;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void BoardWindow::load()
{
    m_turns.openBoard();
    showStone();
    showBoard();
    showScores();
    showState();
    m_spaces[0]->setFocus();
}

QString BoardWindow::summary() const
{
    const int players = m_shared.playerCount();
    if (m_turns.gameRunning())
        return phrase(TurnSentences, m_turns.currentStone().colour, players);
    //: Screen reader description of the board before a game starts, spoken when it opens; not shown. %n the number of players (2 to 4); "Start Game" is the button's caption
    return tr("%n players chosen. No game is running: press Start Game, or Ctrl+N.", nullptr,
              players);
}

void BoardWindow::showState()
{
    // Two whole sentences: the board's shape, then the state of the game.
    //: Screen reader description of the board, its first sentence (the state of the game follows); not shown
    setAccessibleDescription(tr("The board: 72 spaces in an octagon round a hole.")
                             + QLatin1Char(' ') + summary());
}

void BoardWindow::clickSpace(int index)
{
    m_board.placeStone(index, m_turns.currentStone());
    m_spaceImages[index] = m_currentStoneImage;
    showSpace(index);
    m_announcer->announce(contentWord(m_board.stoneAt(index)));
}

void BoardWindow::stepFrom(int index, int rows, int columns)
{
    Cell cell = cellOf(index);
    for (;;) {
        cell = {cell.row + rows, cell.column + columns};
        if (!BoardGrid::contains(cell))
            return;
        if (const std::optional<int> next = spaceAt(cell)) {
            m_spaces[*next]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool BoardWindow::giveTurnTo(PlayerColour player, const std::function<void()> &move)
{
    if (!loadStoneOf(player))
        return false;
    move();
    showStone();
    showState();
    return true;
}

bool BoardWindow::loadStoneOf(PlayerColour colour)
{
    Result<QImage> picture = m_stones.load(QString::fromLatin1(stoneFileOf(colour)));
    if (!picture) {
        Q_EMIT failed(picture.message());
        return false;
    }
    m_currentStoneImage = std::move(picture).value();
    return true;
}

void BoardWindow::showStone()
{
    const Stone &stone = m_turns.currentStone();
    const QString caption = captionOf(stone.colour);
    m_playerCaption->setText(caption);
    // The blanks only place the colour on the screen: a screen reader hears "Player: RED".
    m_playerCaption->setAccessibleName(caption.simplified());
    m_currentStonePicture->setPicture(m_currentStoneImage);
    m_currentStonePicture->setAccessibleName(phrase(CurrentStoneNames, stone.colour));
}

void BoardWindow::showBoard()
{
    for (int index = 0; index < SpaceCount; ++index)
        showSpace(index);
}

void BoardWindow::showSpace(int index)
{
    const auto &stone = m_board.stoneAt(index);
    PictureBox *space = m_spaces[index];
    space->setBackground(BoardGrid::EmptySpaceColour);
    space->setPicture(stone ? m_spaceImages[index] : QImage());
    const Cell cell = cellOf(index);
    space->setAccessibleName(spaceName(cell, stone));
}

void BoardWindow::showScores()
{
    for (int i = 0; i < PlayerColourCount; ++i) {
        const PlayerColour colour = playerColour(i + 1);
        const QString count = QString::fromStdString(m_scores.counter(colour));
        m_counters[i]->setText(count);
        m_counters[i]->setAccessibleName(phrase(WinsNames, colour).arg(count));
        // Tabbing through the "Add" buttons reads the score pad.
        m_addButtons[i]->setAccessibleDescription(phrase(ScoreSentences, colour).arg(count));
    }
}
