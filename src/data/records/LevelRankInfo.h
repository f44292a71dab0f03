#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"

// The levels on which the player has been first among friends at least once.
class LevelRankInfo final : public AccountRecord
{
public:
    bool HasRankedFirst(int level) const { return m_levelRankMap.ContainsKey(std::to_string(level)); }
    void SetRankedFirst(int level) { m_levelRankMap.Add(std::to_string(level), 1); }
    SecretJson& LevelRankMap() { return m_levelRankMap; }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    SecretJson m_levelRankMap{SecretJson::Type::Object};
};
