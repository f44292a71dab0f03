/*
 * Joins the server's friend levels with the social network's friend list by id, and keeps copies
 * of both inputs to tell when the join must be redone.
 */
#include "map/world/FriendsByLevel.h"

#include "data/save/PrefStoreManager.h"
#include "online/facebook/FacebookManager.h"

#include <unordered_map>

bool FriendsByLevel::Refresh()
{
    const auto& levels = CurrentAccount().mFriendLevelInfo().FriendLevelMaxMap();
    const FacebookFriendList& friends = FacebookManager::Instance().GetAllFriendList();
    if (levels == m_levels && friends == m_friends)
        return false;

    m_levels = levels;
    m_friends = friends;

    // Of two friends with the same id the first is kept, since emplace does not overwrite.
    std::unordered_map<std::string_view, FacebookFriendPtr> friendsById;
    for (const FacebookFriendPtr& friendData : m_friends)
        friendsById.emplace(friendData->Id, friendData);

    m_groups.clear();
    for (const auto& [facebookId, level] : m_levels)
        if (const auto found = friendsById.find(facebookId); found != friendsById.end())
            m_groups[level].push_back(found->second);
    return true;
}
