#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"
#include "data/records/FriendReports.h"

#include <optional>
#include <vector>

// The friends' progress, as the game server last sent it, and what the player has sent them that the server has yet to
// hear of.
class FriendLevelInfo final : public AccountRecord
{
public:
    struct FriendLevel
    {
        std::string facebookId;
        int levelUnlocked = 0;

        bool operator==(const FriendLevel&) const = default;
    };

    // The best score among the friends; 0 for a level that none has played.
    int BestScore(int level) const;
    SecretJson& LevelScoreMaxList() { return m_levelScoreMaxList; }

    std::optional<int> LevelOf(std::string_view facebookId) const;
    // Each friend once, in the server's order.
    const std::vector<FriendLevel>& FriendLevelMaxMap() const { return m_friendLevelMaxMap; }
    void SetFriendLevelMaxMap(std::vector<FriendLevel> levels) { m_friendLevelMaxMap = std::move(levels); }

    FriendReports& Unanswered() { return m_unanswered; }
    const FriendReports& Unanswered() const { return m_unanswered; }

    bool MoveTimesBy(engine::TimeSpan change) override { return m_unanswered.MoveGiftsBy(change); }
    bool LimitTimesTo(engine::DateTime now) override { return m_unanswered.LimitGiftsTo(now); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;

    SecretJson m_levelScoreMaxList{SecretJson::Type::Array};
    std::vector<FriendLevel> m_friendLevelMaxMap;
    FriendReports m_unanswered;
};
