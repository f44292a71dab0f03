#pragma once

#include "data/masking/SecretData.h"
#include "data/records/AccountRecord.h"
#include "data/records/UploadMarks.h"
#include "data/tables/AchievementData.h"

// The player's progress towards each achievement. A complete achievement ignores all further progress.
class PlayerAchievements final : public AccountRecord
{
public:
    PlayerAchievements();

    std::int64_t GetAchievementProgress(const std::string& id) const;
    bool GetAchievementCompleteFlag(const std::string& id) const;

    void SetAchievementProgress(const std::string& id, int progress);
    void AddAchievementProgress(const std::string& id, int delta);
    void SetAchievementProgressByType(AchievementType type, int progress);
    void AddAchievementProgressByType(AchievementType type, int delta);
    void CheckAchievementMatchTilesInTime(int tiles, int seconds);
    // Completing it here earns the toast and the report to play games.
    void SetAchievementCompleteFlag(const Achievement& definition, bool isComplete);

    UploadMarks& UpdateIndexMap() { return m_updateIndexMap; }
    bool NeedSync() const { return !m_updateIndexMap.IsEmpty(); }
    // The upload; marks the pending achievements as sent.
    engine::Json ToJson();
    void ClearUpdateIndexSet() { m_updateIndexMap.RemoveSent(); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    void MergeProgress(const std::string& id, std::int64_t serverProgress);
    void Advance(const Achievement& definition, std::int64_t progress);
    void StoreProgress(const std::string& id, std::int64_t progress);

    SecretData m_achievementsData;
    UploadMarks m_updateIndexMap;
};
