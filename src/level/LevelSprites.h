#pragma once

#include "engine/Forward.h"

#include <string_view>

namespace UIUtils
{

// The default background shows the level's own city. A missing picture gives the first city's.
engine::SpritePtr GetInGameBgSprite(std::string_view bgId, int levelIndex);

// The picture of a booster, a gift or an award tile; for any other id, the reshuffle's.
engine::SpritePtr GetItemSprite(std::string_view itemId, std::string_view cacheGroupName);

} // namespace UIUtils
