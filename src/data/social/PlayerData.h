#pragma once

#include "data/social/FriendGiftInfo.h"
#include "data/social/FriendTicketInfo.h"
#include "data/social/InviteData.h"
#include "engine/core/Services.h"

// The social facts that only the game server keeps. Nothing here is saved: it comes back with the next reply.
class PlayerData : public engine::Service<PlayerData>
{
public:
    FriendGiftInfo& mFriendGiftInfo() { return m_friendGiftInfo; }
    FriendTicketInfo& mFriendTicketInfo() { return m_friendTicketInfo; }
    InviteData& mInviteData() { return m_inviteData; }

    // Takes what it knows of a reply's data. A malformed member is logged and left out.
    void UpdateAll(const engine::Json& data);

private:
    FriendGiftInfo m_friendGiftInfo;
    FriendTicketInfo m_friendTicketInfo;
    InviteData m_inviteData;
};
