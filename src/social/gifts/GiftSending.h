#pragma once

#include "engine/Forward.h"
#include "social/gifts/Gift.h"

#include <string>
#include <vector>

// How one sending of a gift goes on. Every action may be empty, and may run after the screen that asked has gone.
struct GiftOptions
{
    engine::Action onSent = {};
    engine::Action onFailed = {};     // the social network did not take the gift
    engine::Action onNobodyLeft = {}; // all of them have had a gift today
    engine::Action onChecked = {};    // the server has answered, and the gift, if anyone may have it, is on its way
    std::string messageKey = {};      // in place of the kind's usual message
    bool isCounted = true;            // towards the achievements
};

// The one way in which a free gift reaches friends. The game server says which of them may still have one today; those
// are sent it, and are then known to have had it. When the server cannot be asked, no action runs.
void SendGiftTo(const std::vector<std::string>& friendIds, GiftKind kind, GiftOptions options = {});

// The usual onNobodyLeft.
void ShowDataError();
