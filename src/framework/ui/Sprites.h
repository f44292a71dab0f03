#pragma once

#include "engine/Forward.h"

#include <string_view>

// Where the pictures are. Each is kept for the cache group; a missing one without a fallback is null, and a fault.
namespace UIUtils
{

engine::SpritePtr GetButtonSprite(std::string_view name, std::string_view cacheGroupName);
engine::SpritePtr GetIconSprite(std::string_view name, std::string_view cacheGroupName);
engine::SpritePtr GetBoardSprite(std::string_view name, std::string_view cacheGroupName);
// A city's welcome picture.
engine::SpritePtr GetImgBgSprite(int index, std::string_view cacheGroupName);
// A tile of the world map.
engine::SpritePtr GetBgSprite(int index, std::string_view cacheGroupName);

// These have a fallback.
engine::SpritePtr GetImageSprite(std::string_view subFolder, std::string_view name, std::string_view cacheGroupName);
engine::SpritePtr GetStoreCellBgSprite(std::string_view name, std::string_view cacheGroupName);

} // namespace UIUtils
