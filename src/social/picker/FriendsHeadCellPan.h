#pragma once

#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"

// One friend in the picker, with a box to tick.
class FriendsHeadCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/AskForTicketMenu/friends_head_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const FacebookFriendData& friendData, std::function<void(bool isOn)> callback);
    // Follows a change that the picker has made itself, so it does not call back.
    void SetToggleOn(bool isOn);

private:
    engine::ToggleRef m_toggleSelected;
};
