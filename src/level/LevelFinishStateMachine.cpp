/*
 * Stores what the popups after a level need and opens them one per call. The setters pack their
 * arguments into m_pending and open nothing. ChangeToNextState takes the first slot that is
 * filled, and with none left it hands over to UIUtils::PopupOrBackToMainScene.
 */
#include "level/LevelFinishStateMachine.h"

#include "framework/scenes/SceneManager.h"
#include "level/LevelNavigation.h"
#include "social/Friends.h"

#include <utility>

using namespace Vantrel;

void LevelFinishStateMachine::SetFriendBeatenData(int levelIndex, FacebookFriendList friends, int selfRank,
                                                  int selfScore, int playerScore)
{
    m_pending.friendBeaten = SceneData{{"level", levelIndex},
                                       {"list", std::move(friends)},
                                       {"selfRank", selfRank},
                                       {"selfScore", selfScore},
                                       {"playerScore", playerScore}};
}

void LevelFinishStateMachine::SetFriendPassedData(FacebookFriendPtr passedFriend, int level)
{
    m_pending.friendPassed = SceneData{{"facebookFriendData", std::move(passedFriend)}, {"facebookFriendLevel", level}};
}

void LevelFinishStateMachine::ChangeToNextState()
{
    SceneManager& scenes = SceneManager::Instance();
    // std::exchange empties a slot as it is read, so the call made when that popup closes goes on
    // to the next kind instead of opening the same one again. The optionals are tested for
    // presence, not value: a level index of 0 counts as set. A bonus friend who cannot be given to
    // today is dropped here, and the chain goes on.
    if (const auto level = std::exchange(m_pending.replayLevel, {}))
        UIUtils::PushChooseLevelScene(*level);
    else if (const auto beaten = std::exchange(m_pending.friendBeaten, {}))
        scenes.PushScene("FriendBeatenScene", *beaten);
    else if (const auto passed = std::exchange(m_pending.friendPassed, {}))
        scenes.PushScene("FriendPassedScene", *passed);
    else if (const auto bonus = std::exchange(m_pending.bonusFriend, {}); bonus && Friends::IsGiftableToday(*bonus))
        scenes.PushScene("FriendBonusScene", {{"facebookFriendData", bonus}});
    else if (const auto nextLevel = std::exchange(m_pending.nextLevel, {}))
        UIUtils::PushChooseLevelScene(*nextLevel);
    else
        UIUtils::PopupOrBackToMainScene();
}
