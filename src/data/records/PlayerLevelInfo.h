#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"
#include "data/records/UploadMarks.h"

class LocalAccount;

// The player's best results level by level, the frontier, and which results the game server has yet to hear of.
// Levels are indices from 0; one outside the level table is ignored.
class PlayerLevelInfo final : public AccountRecord
{
public:
    explicit PlayerLevelInfo(LocalAccount& account);

    // The frontier: the level that can be played but has not been passed.
    int LevelUnlocked() const;
    void SetLevelUnlocked(int level);

    // Each is 0 for a level without a result.
    int BestScore(int level) const;
    int BestPairs(int level) const;
    // How often the level was started again: the first start counts 0.
    int GetLevelCount(int level) const;

    SecretJson& ScoreList() { return m_scoreList; }
    SecretJson& PairsList() { return m_pairsList; }
    SecretJson& CountList() { return m_countList; }
    UploadMarks& UpdateIndexMap() { return m_updateIndexMap; }

    void AddLevelCount(int level);
    // Records a play, won or lost. Passing the frontier moves it on and fires Events::NewLevelUnlock.
    void UpdateLevel(int level, int score, int pairs);

    bool NeedSync() const { return !m_updateIndexMap.IsEmpty(); }
    // The upload; marks the pending levels as sent.
    engine::Json ToJson();
    void ClearUpdateIndexSet() { m_updateIndexMap.RemoveSent(); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    void MergeValue(SecretJson& list, int level, int serverValue);
    void MarkChanged(int level);
    void UnlockNextLevel();
    int FirstLevelNotPassed() const;
    std::int64_t TotalScore() const;

    LocalAccount& m_account;
    SecretJson m_scoreList{SecretJson::Type::Array};
    SecretJson m_pairsList{SecretJson::Type::Array};
    SecretJson m_countList{SecretJson::Type::Array};
    UploadMarks m_updateIndexMap;
    SecretJson m_secretJson{SecretJson::Type::Object};
};

namespace GameUtils
{

// Whether the level is the current player's frontier and has no result yet.
bool IsLevelFirstPlayer(int level);

} // namespace GameUtils
