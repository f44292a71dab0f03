#pragma once

#include "social/picker/FriendSelectScene.h"

// Invites friends who do not play yet. While the award for invitations is on offer, the header shows who has joined,
// and three of them earn it. Open it with UIUtils::PushInviteYourFriendsScene, which fetches that state.
class InviteYourFriendsScene final : public FriendSelectScene
{
public:
    void DidIn() override;

private:
    void PreEnter(const Vantrel::SceneData& data) override;
    void OnDone(const std::vector<std::string>& friendIds) override;
    void RefreshPan();
    void ShowAwardProgress();
};
