/*
 * Builds a path below a fixed folder from a name or number and fetches the picture through the
 * cache for the caller's group. The getters differ in folder, in number format and in whether they
 * name a fallback, while Load handles what is missing for all of them.
 */
#include "framework/ui/Sprites.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "framework/assets/AssetLoading.h"

#include <fmt/format.h>

namespace UIUtils
{
namespace
{

engine::SpritePtr Load(const std::string& path, std::string_view cacheGroupName, const char* fallback = nullptr)
{
    engine::SpritePtr sprite = Vantrel::Utils::LoadAndCacheAssetPack<engine::Sprite>(path, cacheGroupName);
    // The fallback is loaded without one of its own, so this goes one level deep at most, and if
    // that is missing too, the fault names the fallback's path.
    if (!sprite && fallback)
        return Load(fallback, cacheGroupName);
    if (!sprite)
        engine::Log::Fault(fmt::format("the sprite {} is missing", path));
    return sprite;
}

} // namespace

engine::SpritePtr GetButtonSprite(std::string_view name, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/Button/{}", name), cacheGroupName);
}

engine::SpritePtr GetIconSprite(std::string_view name, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/Icon/{}", name), cacheGroupName);
}

engine::SpritePtr GetBoardSprite(std::string_view name, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/Board/{}", name), cacheGroupName);
}

engine::SpritePtr GetImgBgSprite(int index, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/Bg/new_area_city{}", index), cacheGroupName);
}

engine::SpritePtr GetBgSprite(int index, std::string_view cacheGroupName)
{
    // Padded to two digits, unlike the city pictures: 7 gives bg07 and 12 gives bg12.
    return Load(fmt::format("Bg/bg{:02}", index), cacheGroupName);
}

engine::SpritePtr GetImageSprite(std::string_view subFolder, std::string_view name, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/{}/{}", subFolder, name), cacheGroupName, "Img/Trophy/trophy_10001");
}

engine::SpritePtr GetStoreCellBgSprite(std::string_view name, std::string_view cacheGroupName)
{
    return Load(fmt::format("Img/Store/{}", name), cacheGroupName, "Img/Store/storebg_10001");
}

} // namespace UIUtils
