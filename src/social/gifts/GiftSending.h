#pragma once

#include "engine/Forward.h"

#include <string>
#include <vector>

// The one routine by which a free gift reaches friends.

enum class GiftKind
{
    Life
};

// What the sender does at each end of the routine; any may be empty.
struct GiftOutcomes
{
    engine::Action onSent = {};
    engine::Action onFailed = {};
    engine::Action onNobodyLeft = {};
};

// Sends the gift to those of the friends whom the game server still allows one today, and records that they had it.
void SendGiftTo(const std::vector<std::string>& friendIds, GiftKind kind, GiftOutcomes outcomes);

void ShowDataError();
