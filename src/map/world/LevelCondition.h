#pragma once

#include <string>

// All that a level's icon tells the player at a glance.
struct LevelCondition
{
    enum class State
    {
        Locked,
        ToBeat, // not played yet, or a friend has done better
        Best
    };

    State state = State::Locked;
    int stars = 0;
    bool hasResult = false; // so there are stars to show, even if none is earned
    bool isMissionLevel = false;

    // For the current account.
    static LevelCondition Of(int level);

    bool IsOpen() const { return state != State::Locked; }
    std::string SpriteName() const;

    bool operator==(const LevelCondition&) const = default;
};
