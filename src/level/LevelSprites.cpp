/*
 * Turns ids into sprites for the level screen, and falls back to a known picture when an id or an
 * asset is missing. Backgrounds get a path built from the id or from the level's city, while items
 * are looked up in a fixed table. Item sprites are cached under the caller's group name.
 */
#include "level/LevelSprites.h"

#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "engine/graphics/Sprite.h"
#include "framework/assets/AssetLoading.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

using namespace engine;
using namespace Vantrel;

namespace
{

struct ItemPicture
{
    std::string_view id;
    std::string_view path;
};

// The first entry doubles as the fallback in GetItemSprite(), so the reshuffle has to stay in
// front. The numbers in the last three paths equal the TileType values of magnet, star and clock.
constexpr std::array kItemPictures{ItemPicture{ItemType::Shuffle, "Img/Button/btn_game_scene_reset"},
                                   ItemPicture{ItemType::ShowBlockedTiles, "Img/Button/btn_game_scene_show_usable"},
                                   ItemPicture{ItemType::AutoHint3S, "Img/Button/btn_game_scene_3sec_prompt"},
                                   ItemPicture{ItemType::Add60Seconds, "Img/Button/btn_game_scene_add_60seconds"},
                                   ItemPicture{ItemType::MagicWand, "Img/Button/btn_game_scene_magic_solve"},
                                   ItemPicture{ItemType::Surprise, "Img/Button/btn_game_scene_any_prop"},
                                   ItemPicture{ItemType::Add20Seconds, "Img/Button/btn_game_scene_add_20sec"},
                                   ItemPicture{ItemType::UndoRemove, "Img/Button/btn_game_scene_undo"},
                                   ItemPicture{ItemType::TileMagnet, "Img/Icon/icon_mission_0"},
                                   ItemPicture{ItemType::TileStar, "Img/Icon/icon_mission_1"},
                                   ItemPicture{ItemType::TileClock, "Img/Icon/icon_mission_2"}};

} // namespace

SpritePtr UIUtils::GetInGameBgSprite(std::string_view bgId, int levelIndex)
{
    // Cities count from 0 in the tables and from 1 in the file names, so city 0 loads "city1". For
    // a background other than the default the level index plays no part: id "7" loads "bg_7".
    const std::string path = bgId == ItemType::DefalutBg
                                 ? fmt::format("InGame/Bg/city{}", DataMgr::Instance().Level(levelIndex).city + 1)
                                 : fmt::format("InGame/Bg/bg_{}", bgId);
    const SpritePtr sprite = Utils::AssetPackLoad<Sprite>(path);
    // Can still be null when the first city's picture fails to load too.
    return sprite ? sprite : Utils::AssetPackLoad<Sprite>("InGame/Bg/city1");
}

SpritePtr UIUtils::GetItemSprite(std::string_view itemId, std::string_view cacheGroupName)
{
    const auto found = std::ranges::find(kItemPictures, itemId, &ItemPicture::id);
    const ItemPicture& picture = found != kItemPictures.end() ? *found : kItemPictures.front();
    return Utils::LoadAndCacheAssetPack<Sprite>(picture.path, cacheGroupName);
}
