#pragma once

#include "data/records/AccountRecord.h"
#include "data/records/PlayStatistics.h"

class PlayerBaseInfo;
class PlayerLevelInfo;

// Collects play statistics for the game server. Each ...ToJson builds an upload and marks what it took as sent; what
// was sent goes out again until the matching Clear... acknowledges it.
class PlayerAnalyticsInfo final : public AccountRecord
{
public:
    // The values of PaidStateSnapCount.
    static constexpr int kNoSnapshot = 0;
    static constexpr int kSnapshotTaken = 1;
    static constexpr int kSnapshotInPurchase = 2;

    PlayerAnalyticsInfo(const PlayerBaseInfo& player, const PlayerLevelInfo& levels);

    PlayStatistics& Statistics() { return m_statistics; }

    bool NeedSync() const { return FreeNeedSync() || PaidNeedSync() || LevelSuccessTimesNeedSync(); }

    // Failures of a non-paying player; only the frontier counts.
    void AddFreeFailed(int level, ExitType exitType, int progress);
    bool FreeNeedSync() const { return !m_statistics.UpdateIndexMap.IsEmpty(); }
    engine::Json FreeToJson();
    void ClearUpdateIndexSet() { m_statistics.UpdateIndexMap.RemoveSent(); }

    // Attempts of a paying player, wins included; only the frontier counts.
    void AddPaidFailed(int level, int levelCount, ExitType exitType, int reshuffleTimes, int timeUptimes, int progress);
    bool PaidNeedSync() const { return !m_statistics.PaidUserLevelFaiedList.empty(); }
    engine::Json PaidToJson();
    void ClearPaidFailed();

    void AddLevelSuccessTimes(int level);
    int GetLevelSuccessTimes(int level) const;
    bool LevelSuccessTimesNeedSync() const;
    engine::Json LevelSuccessTimesToJson();
    void ClearLevelSuccessTimes();

    void AddAction(KeyAction type, int level, std::string_view param);
    engine::Json ActionToJson();
    void ClearAction();

    // The player's situation when a paid offer was shown: empty, or the level, the pay type, and the count and
    // progress sum of its reshuffle failures and of its time-up failures.
    const std::vector<int>& PaidStateSnap() const { return m_statistics.PaidStateSnap; }
    int PaidStateSnapCount() const { return m_statistics.PaidStateSnapCount; }
    void SetPaidStateSnapCount(int count) { m_statistics.PaidStateSnapCount = count; }
    void SnapPaidState(PayType payType);
    // Without force it takes back one use, and clears the snapshot with the last.
    void ClearPaidState(bool force);

    void SetLevelCompleteMinLevel();
    bool CanLogLevelComplete() const;

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    int ActionCapacity() const;

    const PlayerBaseInfo& m_player;
    const PlayerLevelInfo& m_levels;
    PlayStatistics m_statistics;
};
