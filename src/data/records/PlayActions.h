#pragma once

// The game server knows these by their numbers.

// The ways out of a level.
enum class ExitType
{
    Win,
    ManuallyQuit,
    NoMoreMove,
    Reshuffle,
    TimeUp
};

// The paid offers that a level makes.
enum class PayType
{
    PropertyShuffle,
    TimeUp
};

// What the log of the player's latest actions tells apart.
enum class KeyAction
{
    LevelStart, // with the level's start count
    LevelWin,
    LoseByTimeUp,
    LoseByReshuffle,
    LoseByQuit,
    TimeUpPopup,
    PropertyShufflePopup,
    PausePopup,
    UseItem // with the item id
};
