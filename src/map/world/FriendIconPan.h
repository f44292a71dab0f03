#pragma once

#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"

#include <string>
#include <vector>

// The friends who stand at one level of the map: the first one's picture and how many they are. A tap sends a life to
// those of them who have had no gift today.
class FriendIconPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // For the first friend, whose picture it shows.
    void RefreshData(const FacebookFriendPtr& friendData);
    // A friend who is already here is not counted again.
    void AddFriend(const FacebookFriendPtr& friendData) { AddFriends({friendData}); }
    void AddFriends(const FacebookFriendList& friends);
    void UpdateAddHpIcon();

private:
    std::vector<std::string> GiftableFriendIds() const;
    void ShowCanSend(bool canSend);
    void OnSendLife();

    engine::ButtonRef m_btnBase;
    std::vector<std::string> m_facebookFriendIdList;
};
