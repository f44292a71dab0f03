#pragma once

#include <string_view>

// The ids of the items that the code knows by name. Further tile sets and backgrounds come from the catalogue.
namespace ItemType
{

inline constexpr std::string_view DefaultTileset = "10001";
inline constexpr std::string_view DefalutBg = "20001"; // shows the level's own city

// Boosters of the shop
inline constexpr std::string_view Shuffle = "30001";
inline constexpr std::string_view ShowBlockedTiles = "30002";
inline constexpr std::string_view AutoHint3S = "30003";
inline constexpr std::string_view LivesPlus3 = "30004";
inline constexpr std::string_view Add60Seconds = "30005";

// Gifts from friends
inline constexpr std::string_view MagicWand = "31001";
inline constexpr std::string_view Surprise = "31002";
inline constexpr std::string_view Add20Seconds = "31003";
inline constexpr std::string_view UndoRemove = "31004";

// Award tiles of the missions
inline constexpr std::string_view TileMagnet = "32001";
inline constexpr std::string_view TileStar = "32002";
inline constexpr std::string_view TileClock = "32003";

inline constexpr std::string_view Hint = "33001";

} // namespace ItemType

enum class ItemCategory
{
    Item,
    Tileset,
    Background,
    FriendsItem,
    AwardTile,
    Dummy // the filler that the inventory lists first
};
