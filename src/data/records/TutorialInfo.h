#pragma once

#include "data/records/AccountRecord.h"
#include "data/records/NamedFlags.h"

class PlayerLevelInfo;

// The finished steps of the base tutorial and the features that it has unlocked. For a player past the tutorial's last
// level, every step counts as finished and every feature as unlocked.
class TutorialInfo final : public AccountRecord
{
public:
    enum class TutorialStep
    {
        None,
        BaseAndScore,
        Welcome,
        TimeLimit,
        Star,
        FreeTileSide,
        FreeTileTop,
        Hint,
        ShopAndNewTile,
        AutoHint,
        Highlight,
        Reshuffle
    };

    enum class UnlockType
    {
        TimeLimit,
        Hint,
        AutoHint,
        Highlight,
        Reshuffle,
        Add60Seconds
    };

    explicit TutorialInfo(const PlayerLevelInfo& levels);

    bool IsFinish(TutorialStep step) const;
    bool IsUnlock(UnlockType type) const;
    // Whether the record itself holds the unlock, whatever the tutorial's end makes of it. A step's starter items are
    // given with their unlock, so this also says whether they have been given.
    bool HasUnlockMark(UnlockType type) const { return m_unlockMap.IsRaised(static_cast<int>(type)); }
    // Both report to the game server and save nothing.
    void SetFinish(TutorialStep step);
    void SetUnlock(UnlockType type);

    NamedFlags& StepMap() { return m_stepMap; }
    NamedFlags& UnlockMap() { return m_unlockMap; }
    int StepMapToInt() const { return m_stepMap.ToMask(); }
    int UnlockMapToInt() const { return m_unlockMap.ToMask(); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;
    bool IsPastTutorial() const;

    const PlayerLevelInfo& m_levels;
    NamedFlags m_stepMap;
    NamedFlags m_unlockMap;
};
