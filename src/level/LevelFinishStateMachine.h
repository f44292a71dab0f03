#pragma once

#include "engine/core/Services.h"
#include "framework/scenes/SceneData.h"
#include "online/facebook/FacebookFriendData.h"

#include <optional>

// The popups that are due after a level's result. Each calls ChangeToNextState when it closes, so they come one at a
// time, in the order of the setters below. A second entry of one kind replaces the first.
class LevelFinishStateMachine : public engine::Service<LevelFinishStateMachine>
{
public:
    void Reinit() { m_pending = {}; }

    void SetReplayData(int levelIndex) { m_pending.replayLevel = levelIndex; }
    // `selfRank` counts from 0; `playerScore` is that of the first friend overtaken.
    void SetFriendBeatenData(int levelIndex, FacebookFriendList friends, int selfRank, int selfScore, int playerScore);
    void SetFriendPassedData(FacebookFriendPtr passedFriend, int level);
    void SetFriendBonusData(FacebookFriendPtr tileFriend) { m_pending.bonusFriend = std::move(tileFriend); }
    void SetNextLevelData(int levelIndex) { m_pending.nextLevel = levelIndex; }

    // Opens the first popup that is due, or returns to the map.
    void ChangeToNextState();

private:
    struct Pending
    {
        std::optional<int> replayLevel;
        std::optional<Vantrel::SceneData> friendBeaten;
        std::optional<Vantrel::SceneData> friendPassed;
        FacebookFriendPtr bonusFriend;
        std::optional<int> nextLevel;
    };

    Pending m_pending;
};
