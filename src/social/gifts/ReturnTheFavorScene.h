#pragma once

#include "framework/scenes/Popup.h"
#include "online/facebook/FacebookFriendData.h"

// Offers to thank the friends whose tickets opened a city ("facebookFriendDataList") with a surprise each. Whatever the
// player does, the welcome to "city" follows.
class ReturnTheFavorScene final : public Vantrel::Popup
{
public:
    ReturnTheFavorScene();

    void Enter(const Vantrel::SceneData& data) override;

private:
    void ShowFriends(const FacebookFriendList& friends);

    std::vector<engine::NodeRef> m_returnFavorFriendList;
};
