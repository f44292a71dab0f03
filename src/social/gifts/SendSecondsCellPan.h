#pragma once

#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"

// One name in the daily offer of seconds, with a box to tick.
class SendSecondsCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/StartgameSend20SecondGift/send_20second_gift_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const FacebookFriendData& friendData, std::function<void(bool isOn)> callback);
    // Calls back as a tap does, but without its sound: thirty cells may change at once.
    void SetIsOn(bool isOn);

private:
    engine::ToggleRef m_toggleSelect;
    std::function<void(bool isOn)> m_callback;
};
