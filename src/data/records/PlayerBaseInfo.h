#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"
#include "data/social/AcceptedRequests.h"
#include "engine/platform/DateTime.h"

#include <set>

// Coins, lives, the times of the once-a-day prompts, the prize that waits for the next level and the friends' requests
// accepted in the inbox whose deletion has not been answered. All times are the device's local time.
class PlayerBaseInfo final : public AccountRecord
{
public:
    static constexpr int kMinutesPerLife = 30;

    // The values of MiniGameAwardType.
    static constexpr int kNoAward = -1;
    static constexpr int kSecondsAward = 0;
    static constexpr int kReshuffleAward = 1;

    PlayerBaseInfo();

    std::int64_t Coins() const;
    // Fires Events::RefreshCoins.
    void SetCoins(std::int64_t coins);
    bool IsPaidUser() const;
    void SetIsPaidUser(bool isPaid);

    // The lives at this moment, extra ones included.
    int Lives() const;
    // Below the capacity this brings the refill forward; at it, the lives become extra ones.
    void IncreaseLife(int count);
    void DecreaseLife();
    int MaxLives() const;
    // Also refills the lives.
    void SetMaxLives(int capacity);
    int ExtraLives() const;
    void SetExtraLives(int count);
    engine::DateTime LifeFullTime() const;
    void SetLifeFullTime(engine::DateTime time);

    engine::DateTime LastShowSendSecondTime() const;
    void SetLastShowSendSecondTime(engine::DateTime time);
    engine::DateTime LastShowMiniGameTime() const;
    void SetLastShowMiniGameTime(engine::DateTime time);
    engine::DateTime LastMiniGameTime() const;
    void SetLastMiniGameTime(engine::DateTime time);
    engine::DateTime LastFacebookConnectTime() const;
    void SetLastFacebookConnectTime(engine::DateTime time);

    int MiniGameAwardType() const;
    void SetMiniGameAwardType(int type);
    int MiniGameAwardAmount() const;
    void SetMiniGameAwardAmount(int amount);

    // Saved under an entry of their own, which older saves lack.
    AcceptedRequests& mAcceptedRequests() { return m_acceptedRequests; }

    // Whether the server wants the replays of that level. Not saved.
    bool IsInReplayConfig(int levelIndex) const { return m_replayConfig.contains(levelIndex); }

    bool MoveTimesBy(engine::TimeSpan change) override;
    // The lives are full again at the latest when every life has come back, and no prompt was shown later than now.
    bool LimitTimesTo(engine::DateTime now) override;

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    int MissingLives() const;

    SecretJson m_secretJson{SecretJson::Type::Object};
    std::set<int> m_replayConfig;
    AcceptedRequests m_acceptedRequests;
};
