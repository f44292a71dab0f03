/*
 * Hands out moulds by path: the first request loads one with the cache group it names, and later
 * requests get the stored one whatever group they name.
 */
#include "framework/scenes/MouldManager.h"

#include "engine/mould/Mould.h"
#include "framework/assets/AssetLoading.h"

namespace Vantrel
{

engine::MouldPtr MouldManager::GetMould(std::string_view path, std::string_view cacheGroupName)
{
    if (const auto found = m_loadedMoulds.find(path); found != m_loadedMoulds.end())
        return found->second;
    return m_loadedMoulds[std::string(path)] = Utils::LoadAndCacheAssetPack<engine::Mould>(path, cacheGroupName);
}

void MouldManager::FreeMould(std::string_view path)
{
    // Users are not counted; the next GetMould for this path loads again.
    m_loadedMoulds.erase(std::string(path));
}

} // namespace Vantrel
