#pragma once

#include "driver/Driver.h"
#include "support/TempDir.h"

// The game as every benchmark meets it: at the title screen, with a player who has won the levels below the given one
// and whom no tutorial or daily prompt will interrupt. Levels count from 0.
class BenchGame : private TempDir, public Driver
{
public:
    static constexpr int kLevelCount = 120;
    static constexpr int kLastLevel = kLevelCount - 1;
    static constexpr int kFullBoardLevel = kLastLevel; // 144 tiles

    enum class Network
    {
        Offline,
        LocalServices
    };

    explicit BenchGame(int level, Network network = Network::Offline);

    // Both skip the way there, and return when the screen has come to rest.
    void ShowMap();
    void ShowLevel(int level);

    // Gives the player that many friends, spread over all levels.
    static void AddFriends(int count);

    // Throws when the game has reported a fault: what was measured is then not what the player gets.
    static void ExpectNoFaults();
};
