#pragma once

#include "data/records/FriendLevelInfo.h"
#include "online/facebook/FacebookFriendData.h"

#include <map>
#include <vector>

// Which friends stand at which level. The game server knows the levels and the social network the friends, and either
// may change at any time; they are matched again only when one has.
class FriendsByLevel
{
public:
    // Returns whether anything has changed since the last call.
    bool Refresh();
    // In the server's order. A friend whom the social network does not know is left out.
    const std::map<int, FacebookFriendList>& Groups() const { return m_groups; }

private:
    std::vector<FriendLevelInfo::FriendLevel> m_levels;
    FacebookFriendList m_friends;
    std::map<int, FacebookFriendList> m_groups;
};
