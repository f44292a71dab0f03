#pragma once

#include "engine/assets/AssetPack.h"
#include "engine/core/Services.h"
#include "engine/scene/Routine.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine
{
class AssetPackManifest;
}

namespace Vantrel::inline Core
{

// Opens asset packs, downloaded ones before shipped ones, and holds them open for the cache groups that use them.
// Without a manifest it finds nothing, and everything comes from the built-in resources.
class AssetPackManager : public engine::Service<AssetPackManager>
{
public:
    using Pack = std::shared_ptr<engine::AssetPack>;

    AssetPackManager() { Init(); }

    // Reads the manifest; call it again once a data update is in place.
    void Init();
    static std::optional<std::filesystem::path> GetFinalPath(std::string_view path);

    template <class T>
    std::shared_ptr<const T> LoadAndCacheAssetPack(std::string_view packageName, std::string_view fileName,
                                                   std::string_view cacheGroupName)
    {
        const Pack pack = OpenForGroup(packageName, cacheGroupName);
        return pack ? pack->Load<T>(fileName) : nullptr;
    }

    // A pack that no group holds is closed when the frame ends.
    template <class T>
    std::shared_ptr<const T> LoadAssetPack(std::string_view packageName, std::string_view fileName)
    {
        const Pack pack = OpenForFrame(packageName);
        return pack ? pack->Load<T>(fileName) : nullptr;
    }

    void CacheAssetPack(std::string_view cacheGroupName, const std::string& packageName, Pack assetPack);
    void UnloadAssetPack(std::string_view cacheGroupName);

    static engine::Routine Delay(float delaySeconds, engine::Action callback)
    {
        return {delaySeconds, std::move(callback)};
    }

private:
    struct HeldPack
    {
        Pack pack;
        std::set<std::string> cacheGroups;
    };
    using NamedPacks = std::vector<std::pair<std::string, Pack>>;

    Pack OpenForGroup(std::string_view packageName, std::string_view cacheGroupName);
    Pack OpenForFrame(std::string_view packageName);
    NamedPacks OpenWithDependencies(std::string_view packageName) const;
    Pack FindOrOpen(const std::string& packageName) const;

    std::shared_ptr<const engine::AssetPackManifest> m_assetPackManifest;
    std::map<std::string, HeldPack> m_assetPackCacheMap;
};

} // namespace Vantrel::inline Core
