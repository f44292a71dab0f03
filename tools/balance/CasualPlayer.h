#pragma once

#include "level/rules/Board.h"
#include "level/rules/LevelGenerator.h"

#include <random>

// Stands in for someone who plays without planning: takes any free pair, one every four seconds, and uses no help but
// the free reshuffle.
class CasualPlayer
{
public:
    explicit CasualPlayer(unsigned seed) : m_chance(seed) {}

    // Plays one new deal and returns the pairs removed.
    int Play(const LevelLayout& layout, bool useExplicitTypes, const LevelGenerator::Difficulty& difficulty,
             int seconds);

private:
    void TakeAnyPair(Board& board);

    std::mt19937 m_chance;
};
