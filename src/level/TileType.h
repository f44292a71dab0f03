#pragma once

#include <string_view>

// The kind of a tile. A level's award type is one of these too: the mission slot chosen at its start, or Normal.
enum class TileType : int
{
    Normal = -1,
    Magnet = 0, // its pair pulls the largest group of free tiles off the board
    Star = 1,   // its pair counts two star points
    Clock = 2,  // its pair adds time
    Friend = 3  // shows a friend's picture; its pair adds time
};

constexpr std::string_view NameOf(TileType type)
{
    switch (type)
    {
    case TileType::Magnet:
        return "Magnet";
    case TileType::Star:
        return "Star";
    case TileType::Clock:
        return "Clock";
    case TileType::Friend:
        return "Friend";
    default:
        return "Normal";
    }
}
