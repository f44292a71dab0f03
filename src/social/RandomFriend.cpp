#include "social/RandomFriend.h"

#include "data/social/PlayerData.h"
#include "engine/platform/Random.h"
#include "framework/time/Watch.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"

namespace
{

FacebookFriendList Giftable(FacebookFriendList friends)
{
    std::erase_if(friends, [](const FacebookFriendPtr& candidate) { return !GameUtils::IsGiftableToday(*candidate); });
    return friends;
}

} // namespace

bool GameUtils::IsGiftableToday(const FacebookFriendData& friendData)
{
    return Vantrel::Watch::IsDayBeforeThisDay(PlayerData::Instance().mFriendGiftInfo().GetSendTime(friendData.Id));
}

FacebookFriendPtr GameUtils::GetRandomFacebookFriendData()
{
    const FacebookManager& network = FacebookManager::Instance();
    if (!network.IsLoggedIn() || !StartAndLoginManager::Instance().IsLogin())
        return nullptr;

    const FacebookFriendList& players = network.GetGameFriendList();
    const FacebookFriendList& others = network.GetInvitableFriendList();
    for (const FacebookFriendList& group : {Giftable(players), Giftable(others), players, others})
    {
        if (!group.empty())
            return group[engine::Random::Instance().Range(0, static_cast<int>(group.size()))];
    }
    return nullptr;
}
