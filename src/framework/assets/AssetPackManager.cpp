/*
 * Finds pack files, opens them with their dependencies and decides how long they stay open. Loads
 * go through OpenWithDependencies and FindOrOpen, after which either a cache group or the current
 * frame holds the packs. Without a manifest OpenWithDependencies returns nothing, so Init has to
 * succeed first. An entry of m_assetPackCacheMap lasts as long as at least one group names it.
 */
#include "framework/assets/AssetPackManager.h"

#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/Log.h"

namespace Vantrel::inline Core
{
namespace
{
constexpr const char* kManifestPack = "StreamingAssets";
constexpr const char* kManifestAsset = "AssetPackManifest";

struct PackLease : engine::Object
{
    explicit PackLease(AssetPackManager::Pack pack) : pack(std::move(pack)) {}

    AssetPackManager::Pack pack;
};

// A dropped object's memory, and with it the pack, lasts to the end of the frame.
void KeepOpenThisFrame(AssetPackManager::Pack pack)
{
    // The new owner is discarded at once on purpose, since dropping it is what starts the wait.
    engine::MakeOwned<PackLease>(std::move(pack));
}
} // namespace

void AssetPackManager::Init()
{
    // FindOrOpen is called directly because OpenWithDependencies needs the very manifest that is
    // being loaded. If loading fails, an earlier manifest stays in use.
    const Pack pack = FindOrOpen(kManifestPack);
    if (const auto manifest = pack ? pack->Load<engine::AssetPackManifest>(kManifestAsset) : nullptr)
        m_assetPackManifest = manifest;
}

std::optional<std::filesystem::path> AssetPackManager::GetFinalPath(std::string_view path)
{
    // Joining an absolute path to a folder with "/" would replace the folder, so the path is
    // screened first.
    if (!engine::IsSafeRelativePath(path))
        return std::nullopt;
    // The order matters: a downloaded pack hides a shipped one of the same name. A folder that
    // cannot be examined counts as not having the file, since the error code form does not throw.
    for (const std::filesystem::path& folder :
         {engine::Device::Instance().PersistentDataPath(), engine::Resources::Instance().ShippedPacksFolder()})
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / path, ignored))
            return folder / path;
    return std::nullopt;
}

void AssetPackManager::CacheAssetPack(std::string_view cacheGroupName, const std::string& packageName, Pack assetPack)
{
    // Creates the entry on first use. A pack already held is kept, and only the group is added.
    HeldPack& held = m_assetPackCacheMap[packageName];
    held.cacheGroups.emplace(cacheGroupName);
    if (!held.pack)
        held.pack = std::move(assetPack);
}

void AssetPackManager::UnloadAssetPack(std::string_view cacheGroupName)
{
    // The group leaves every entry before the empty ones are erased. A pack held by groups A and B
    // therefore survives the unloading of A and goes with B.
    for (auto& [name, held] : m_assetPackCacheMap)
        held.cacheGroups.erase(std::string(cacheGroupName));
    std::erase_if(m_assetPackCacheMap, [](const auto& entry) { return entry.second.cacheGroups.empty(); });
}

AssetPackManager::Pack AssetPackManager::OpenForGroup(std::string_view packageName, std::string_view cacheGroupName)
{
    // Dependencies join the same group as the pack, so one unload lets go of them all.
    const NamedPacks packs = OpenWithDependencies(packageName);
    for (const auto& [name, pack] : packs)
        CacheAssetPack(cacheGroupName, name, pack);
    return packs.empty() ? nullptr : packs.front().second;
}

AssetPackManager::Pack AssetPackManager::OpenForFrame(std::string_view packageName)
{
    const NamedPacks packs = OpenWithDependencies(packageName);
    for (const auto& [name, pack] : packs)
        KeepOpenThisFrame(pack);
    return packs.empty() ? nullptr : packs.front().second;
}

// The pack itself comes first. A missing dependency is left out, so the built-in resources stand in for it.
AssetPackManager::NamedPacks AssetPackManager::OpenWithDependencies(std::string_view packageName) const
{
    const std::string name = engine::ToLower(packageName);
    const Pack pack = m_assetPackManifest ? FindOrOpen(name) : nullptr;
    if (!pack)
        return {};

    NamedPacks packs = {{name, pack}};
    for (const std::string& dependencyName : m_assetPackManifest->AllDependencies(name))
        if (const Pack dependency = FindOrOpen(dependencyName))
            packs.emplace_back(dependencyName, dependency);
    return packs;
}

AssetPackManager::Pack AssetPackManager::FindOrOpen(const std::string& packageName) const
{
    // An entry can exist with a null pack, if CacheAssetPack was given one; then the file is tried
    // instead.
    if (const auto held = m_assetPackCacheMap.find(packageName); held != m_assetPackCacheMap.end() && held->second.pack)
        return held->second.pack;

    const auto file = GetFinalPath(packageName);
    const Pack pack = file ? engine::AssetPack::Open(*file) : nullptr;
    // A file that is not found is an ordinary case and stays quiet; only one that exists but does
    // not open is logged.
    if (file && !pack)
        GameUtils::LogError("cannot open the asset pack " + file->string());
    return pack;
}

} // namespace Vantrel::inline Core
