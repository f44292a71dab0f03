#pragma once

#include "engine/assets/Resources.h"
#include "engine/formats/Json.h"
#include "framework/assets/AssetPackManager.h"

// Assets by path: from a downloaded pack, a shipped pack or the built-in resources, in that order. Null when missing.
namespace Vantrel::Utils
{

// "UI/Common/message_box" is the asset "message_box" of the pack "ui_common_message_box".
std::string PackNameOf(std::string_view path);
std::string_view AssetNameOf(std::string_view path);

template <class T>
std::shared_ptr<const T> AssetPackLoad(std::string_view path)
{
    auto asset = AssetPackManager::Instance().LoadAssetPack<T>(PackNameOf(path), AssetNameOf(path));
    return asset ? asset : engine::Resources::Instance().Load<T>(path);
}

// Keeps the pack open until the cache group is unloaded.
template <class T>
std::shared_ptr<const T> LoadAndCacheAssetPack(std::string_view path, std::string_view cacheGroupName,
                                               std::string_view replacePackageName = {})
{
    const std::string packageName = replacePackageName.empty() ? PackNameOf(path) : std::string(replacePackageName);
    auto asset = AssetPackManager::Instance().LoadAndCacheAssetPack<T>(packageName, AssetNameOf(path), cacheGroupName);
    return asset ? asset : engine::Resources::Instance().Load<T>(path);
}

void UnloadAssetPack(std::string_view cacheGroupName);

// The JSON assets under "Data/", "Level/" and "Text/". The result is null when the asset is missing or not JSON.
engine::Json LoadJsonFile(std::string_view jsonFileName);
engine::Json LoadLevelFile(std::string_view levelFileName);
engine::Json LoadTextJsonFile(std::string_view jsonFileName, std::string_view defaultJsonFileName);

} // namespace Vantrel::Utils
