/*
 * Reads the achievement table into a vector, building it aside and moving it in only when every
 * row has been read. Lookups then scan that vector, by id or by type.
 */
#include "data/tables/AchievementData.h"

#include "data/tables/Table.h"
#include "engine/formats/Strings.h"

#include <algorithm>

namespace
{

Achievement ReadAchievement(const TableRow& row)
{
    // The id stays text, but must read as a number.
    if (!engine::ParseInt(row.Text("id")))
        row.Refuse("id", "is not a number");

    const auto type = static_cast<AchievementType>(row.Int("type"));
    // The timed type asks for two parameters, target and seconds, the others for one, which Target
    // takes from the front.
    return {.Id = row.Text("id"),
            .Type = type,
            .Params = row.IntList("param", type == AchievementType::MatchTilesInTime ? 2 : 1),
            .GooglePlayId = row.Text("google_play_id")};
}

} // namespace

void AchievementData::LoadAll()
{
    std::vector<Achievement> achievements;
    for (const TableRow& row : Table::Rows("achievement_data"))
    {
        const Achievement achievement = ReadAchievement(row);
        // A repeated id overwrites the earlier definition in its old position, so ids stay unique
        // and the table order holds.
        const auto earlier = std::ranges::find(achievements, achievement.Id, &Achievement::Id);
        (earlier != achievements.end() ? *earlier : achievements.emplace_back()) = achievement;
    }
    m_achievements = std::move(achievements);
}

const Achievement* AchievementData::GetAchievement(std::string_view id) const
{
    // The pointer is good until the next LoadAll replaces the vector.
    const auto achievement = std::ranges::find(m_achievements, id, &Achievement::Id);
    return achievement == m_achievements.end() ? nullptr : &*achievement;
}

std::vector<Achievement> AchievementData::GetAchievementByType(AchievementType type) const
{
    std::vector<Achievement> achievements = m_achievements;
    std::erase_if(achievements, [type](const Achievement& achievement) { return achievement.Type != type; });
    return achievements;
}
