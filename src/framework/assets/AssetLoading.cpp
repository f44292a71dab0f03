/*
 * Derives pack and asset names from paths and loads JSON documents from text assets. The public
 * loaders choose a folder and share LoadJsonAsset, which gives null for a missing asset and for
 * bad JSON alike, but logs an error only for the latter.
 */
#include "framework/assets/AssetLoading.h"

#include "engine/assets/TextAsset.h"
#include "engine/formats/Strings.h"
#include "framework/Log.h"

#include <fmt/format.h>

#include <algorithm>

using engine::Json;

namespace Vantrel::Utils
{
namespace
{
Json LoadJsonAsset(std::string_view folder, std::string_view name)
{
    const std::string path = fmt::format("{}/{}", folder, name);
    const auto asset = AssetPackLoad<engine::TextAsset>(path);
    if (!asset)
        return {};
    if (std::optional<Json> document = Json::Parse(asset->Text()))
        return std::move(*document);
    GameUtils::LogError(path + " is not valid JSON");
    return {};
}
} // namespace

std::string PackNameOf(std::string_view path)
{
    std::string name = engine::ToLower(path);
    std::ranges::replace(name, '/', '_');
    return name;
}

std::string_view AssetNameOf(std::string_view path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

void UnloadAssetPack(std::string_view cacheGroupName)
{
    // Screens also let go of their groups while the game shuts down.
    if (AssetPackManager* manager = engine::Services::Find<AssetPackManager>())
        manager->UnloadAssetPack(cacheGroupName);
}

Json LoadJsonFile(std::string_view jsonFileName)
{
    return LoadJsonAsset("Data", jsonFileName);
}

Json LoadLevelFile(std::string_view levelFileName)
{
    return LoadJsonAsset("Level", levelFileName);
}

Json LoadTextJsonFile(std::string_view jsonFileName, std::string_view defaultJsonFileName)
{
    GameUtils::Log(fmt::format("load text:{}", jsonFileName));
    // Text that exists but is not valid JSON is null as well, so it also leads to the default. If
    // the default fails too, the caller gets null.
    if (Json texts = LoadJsonAsset("Text", jsonFileName); !texts.IsNull())
        return texts;
    GameUtils::Log(fmt::format("fallback to default text:{}", defaultJsonFileName));
    return LoadJsonAsset("Text", defaultJsonFileName);
}

} // namespace Vantrel::Utils
