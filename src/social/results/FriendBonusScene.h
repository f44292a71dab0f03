#pragma once

#include "social/results/AfterLevelPopup.h"

// Offers to send a free item to the friend who was on the level's friend tiles.
class FriendBonusScene final : public AfterLevelPopup
{
public:
    FriendBonusScene();

    void Enter(const Vantrel::SceneData& data) override;

private:
    void OnSendGift(const std::string& friendId);
};
