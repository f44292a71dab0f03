#pragma once

#include "social/picker/FriendSelectScene.h"

// Asks friends for a ticket to the gated city "city". Each friend can be asked once for each city.
class AskForTicketScene final : public FriendSelectScene
{
    void PreEnter(const Vantrel::SceneData& data) override;
    void OnDone(const std::vector<std::string>& friendIds) override;

    int m_city = 0;
};
