/*
 * Small helpers shared by the social screens: they filter friend lists by the gift records in
 * PlayerData, prepare names and pictures for showing, and send invitations in the current
 * account's name.
 */
#include "social/Friends.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "engine/formats/Strings.h"
#include "framework/text/TextData.h"
#include "online/facebook/FacebookManager.h"
#include "online/facebook/FacebookPictureLoader.h"

#include <algorithm>

using namespace Vantrel;

namespace Friends
{

constexpr std::size_t kLongestName = 24;

std::vector<std::string> IdsOf(const FacebookFriendList& friends)
{
    std::vector<std::string> ids;
    for (const FacebookFriendPtr& friendData : friends)
        ids.push_back(friendData->Id);
    return ids;
}

bool IsGiftableToday(const FacebookFriendData& friendData)
{
    return PlayerData::Instance().mFriendGiftInfo().IsGiftable(friendData.Id);
}

// Works on its own copy of the list, so the caller's stays whole; erase_if keeps the order of the
// rest.
FacebookFriendList GiftableToday(FacebookFriendList friends)
{
    const std::set<std::string>& gifted = PlayerData::Instance().mFriendGiftInfo().GiftedToday();
    std::erase_if(friends, [&](const FacebookFriendPtr& friendData) { return gifted.contains(friendData->Id); });
    return friends;
}

std::string ShortName(std::string_view name)
{
    std::string shown(engine::FirstUtf16Units(name, kLongestName));
    // The unsigned parameter matters: as signed chars, the bytes of a multi-byte letter would be
    // negative and turn into spaces.
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char letter) { return letter < ' '; }, ' ');
    // Both sizes are in bytes, and the replacement above kept the length, so a smaller size means
    // a cut: 30 plain letters show as 24 and an ellipsis, while 24 stay whole.
    return shown.size() < name.size() ? shown + "…" : shown;
}

void ShowPicture(const engine::ImageRef& image, const std::string& url)
{
    FacebookPictureLoader::Instance().LoadPictureInto(image, url);
}

void ShowOwnPicture(const engine::ImageRef& image)
{
    ShowPicture(image, CurrentAccount().mAccountBaseInfo().PictureUrl());
}

void Invite(const std::vector<std::string>& friendIds, const engine::Action& onDone)
{
    const AccountBaseInfo& player = CurrentAccount().mAccountBaseInfo();
    // The same onDone is passed for both outcomes.
    FacebookManager::Instance().InviteFirends(Text("invite_friends_desc", player.Name()), friendIds, player.UidString(),
                                              Text("invite_friends_title"), onDone, onDone);
}

} // namespace Friends
