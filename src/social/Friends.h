#pragma once

#include "engine/Forward.h"
#include "online/facebook/FacebookFriendData.h"

// What all the social screens do with friends.
namespace Friends
{

std::vector<std::string> IdsOf(const FacebookFriendList& friends);
// Whether the friend has had no gift from the player today.
bool IsGiftableToday(const FacebookFriendData& friendData);
// Those of whom that is true, in their order.
FacebookFriendList GiftableToday(FacebookFriendList friends);

// A name as it goes into a sentence: on one line, and cut short if it would crowd out the rest.
std::string ShortName(std::string_view name);
// Without a picture, or with a broken one, the image keeps what it shows.
void ShowPicture(const engine::ImageRef& image, const std::string& url);
void ShowOwnPicture(const engine::ImageRef& image);

// Asks friends who do not play yet to join. `onDone` runs whether or not that worked.
void Invite(const std::vector<std::string>& friendIds, const engine::Action& onDone = {});

} // namespace Friends
