/*
 * Hands three members of a reply to the Parse of their states, each in its own TryRead, so one
 * failure does not stop the rest.
 */
#include "data/social/PlayerData.h"

#include "data/JsonReaders.h"

void PlayerData::UpdateAll(const engine::Json& data)
{
    const auto update = [&](auto& state, std::string_view key) {
        if (data.Has(key))
            JsonReaders::TryRead([&] { state.Parse(data[key]); });
    };
    update(m_friendGiftInfo, "tokenGiftSentList");
    update(m_friendTicketInfo, "friendTicketInfo");
    update(m_inviteData, "inviteAward");
}
