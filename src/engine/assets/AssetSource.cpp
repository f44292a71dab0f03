#include "engine/assets/AssetSource.h"

#include "engine/platform/Files.h"

namespace engine
{

std::shared_ptr<const void> AssetSource::LoadAsset(const AssetKind& kind, std::string_view assetPath)
{
    Assets& assets = m_assetsByType[kind.type];
    if (const auto known = assets.find(assetPath); known != assets.end())
        return known->second;
    if (!IsSafeRelativePath(assetPath))
        return nullptr;

    const std::string path(assetPath);
    assets[path] = nullptr;
    std::optional<std::string> bytes = ReadBytes(path + std::string(kind.extension));
    return assets[path] = bytes ? kind.decode(path, std::move(*bytes)) : nullptr;
}

void AssetSource::UnloadUnused()
{
    // Dropping a mould can leave its sprites unused.
    for (std::size_t dropped = 1; dropped > 0;)
    {
        dropped = 0;
        for (auto& [type, assets] : m_assetsByType)
            dropped += DropUnused(assets);
    }
}

std::size_t AssetSource::DropUnused(Assets& assets)
{
    return std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace engine
