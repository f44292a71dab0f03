/*
 * Draws one friend at random from the first group that has anyone, and gives null when the player
 * is not logged in to both the network and the game, or has no friends.
 */
#include "social/RandomFriend.h"

#include "engine/platform/Random.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"
#include "social/Friends.h"

FacebookFriendPtr GameUtils::GetRandomFacebookFriendData()
{
    const FacebookManager& network = FacebookManager::Instance();
    if (!network.IsLoggedIn() || !StartAndLoginManager::Instance().IsLogin())
        return nullptr;

    const FacebookFriendList& players = network.GetGameFriendList();
    const FacebookFriendList& others = network.GetInvitableFriendList();
    // With no player left to gift but two giftable others, one of those two is drawn.
    for (const FacebookFriendList& group :
         {Friends::GiftableToday(players), Friends::GiftableToday(others), players, others})
    {
        if (!group.empty())
            return group[engine::Random::Instance().Range(0, static_cast<int>(group.size()))];
    }
    return nullptr;
}
