/*
 * Saves the levels ranked first as one JSON object per account, and on loading hands that object
 * back to the map it came from.
 */
#include "data/records/LevelRankInfo.h"

#include "data/save/PrefStoreExtend.h"

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "LevelRankInfo";

} // namespace

void LevelRankInfo::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kEntry, m_levelRankMap.ToJson().Dump());
}

void LevelRankInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) { m_levelRankMap.FromJson(saved); });
}
