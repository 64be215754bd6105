#include "turns.h"

#include <charconv>
#include <cmath>

namespace {

// The last two characters of "hh:mm:ss" as a number; 0 when they are not digits.
int secondsOf(const std::string &timeText)
{
    if (timeText.size() < 2)
        return 0;
    int seconds = 0;
    const char *first = timeText.data() + timeText.size() - 2;
    const char *last = timeText.data() + timeText.size();
    const auto [end, error] = std::from_chars(first, last, seconds);
    return (error == std::errc() && end == last && seconds >= 0) ? seconds : 0;
}

} // namespace

Turns::Turns(Board &board, BoardServices services, PictureHandle storedRedStone)
    : m_board(board)
    , m_services(services)
    , m_current{PlayerColour::Red, std::move(storedRedStone)}
    , m_caption(captionOf(PlayerColour::Red))
{
}

void Turns::openBoard()
{
    m_services.shared.m_currentPlayer = 1;
    m_services.shared.m_playerCount = 2;
    m_board.clearBoard();
}

void Turns::setPlayerCount(int count)
{
    m_services.shared.m_playerCount = count;
}

void Turns::startGame()
{
    std::int16_t first = 1;
    const int draws = secondsOf(m_services.clock.timeText());
    for (int i = 0; i < draws; ++i) {
        const double r = m_services.random.next();
        first = static_cast<std::int16_t>(std::floor(r * m_services.shared.playerCount()) + 1);
    }
    showStoneOf(first);
    m_board.clearBoard();
}

void Turns::nextPlayer()
{
    const TurnState &shared = m_services.shared;
    const auto next = static_cast<std::int16_t>(shared.currentPlayer() + 1 > shared.playerCount() ? 1 : shared.currentPlayer() + 1);
    showStoneOf(next);
}

void Turns::showStoneOf(std::int16_t player)
{
    const PlayerColour colour = playerColour(player);
    PictureHandle picture = m_services.pictures.load(std::string(stoneFileOf(colour)));
    m_services.shared.m_currentPlayer = player;
    m_caption = captionOf(colour);
    m_current = Stone{colour, std::move(picture)};
}
