#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Json;
}

// One friend on the social network.
struct FacebookFriendData
{
    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string Url; // of the profile picture; empty without one

    // Fills the record from one item of a graph reply. Whatever the item lacks becomes empty.
    void Parse(const engine::Json& item);
};

// Records are shared, so a screen may keep one after the friend lists have been dropped.
using FacebookFriendPtr = std::shared_ptr<const FacebookFriendData>;
using FacebookFriendList = std::vector<FacebookFriendPtr>;
