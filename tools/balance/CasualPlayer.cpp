/*
 * Deals a board and removes random free pairs until the time or the moves run out. Both the deal
 * and the choice of pairs draw on m_chance, so the same seed and series of calls repeat the same
 * games. TakeAnyPair() needs a board with a free pair, which Play() checks first.
 */
#include "CasualPlayer.h"

#include "framework/random/GameRandom.h"
#include "level/rules/LevelLayout.h"

namespace
{

constexpr int kSecondsPerPair = 4;

} // namespace

int CasualPlayer::Play(const LevelLayout& layout, bool useExplicitTypes, const LevelGenerator::Difficulty& difficulty,
                       int seconds)
{
    Board board;
    board.PlaceTiles(layout, useExplicitTypes);
    LevelGenerator::Instance().Init(difficulty, layout.MaxX + 2, layout.MaxY + 2, layout.MaxZ + 1);
    GameUtils::RandomSeed(static_cast<std::int64_t>(m_chance()));
    board.Deal(useExplicitTypes);

    // The clock stands still during a shuffle, so only pairs take time.
    int pairs = 0;
    bool hasFreeReshuffle = true;
    // Counts the pair about to be taken, which must end before the time is up: 60 seconds allow 14
    // pairs, since the fifteenth would end at exactly 60.
    while ((pairs + 1) * kSecondsPerPair < seconds)
    {
        if (board.HasFreePair())
        {
            TakeAnyPair(board);
            ++pairs;
        }
        else if (board.GetFreeTileCount() > 1 && std::exchange(hasFreeReshuffle, false))
            board.Deal();
        else
            break;
    }
    return pairs;
}

void CasualPlayer::TakeAnyPair(Board& board)
{
    std::vector<Board::TilePair> pairs;
    for (const auto& [face, tiles] : board.FreeTiles())
    {
        for (std::size_t first = 0; first < tiles.size(); ++first)
        {
            // Stopping below first lists each pair once: three tiles of a face give three pairs.
            for (std::size_t second = 0; second < first; ++second)
                pairs.emplace_back(tiles[first], tiles[second]);
        }
    }
    const auto [first, second] = pairs[m_chance() % pairs.size()];
    board.TakeOff(*first);
    board.TakeOff(*second);
}
