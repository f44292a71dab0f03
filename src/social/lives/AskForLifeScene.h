#pragma once

#include "framework/scenes/Popup.h"

// The ways to more lives: friends, coins, the shop and, on leaving, a video. "type" chooses the offer beside the
// friends, and "callback", when given, runs once lives have been bought.
class AskForLifeScene final : public Vantrel::Popup
{
public:
    // The values of "type".
    static constexpr int kOfferMoreCapacity = 0;
    static constexpr int kOfferRefill = 1;

    AskForLifeScene();

    void Enter(const Vantrel::SceneData& data) override;

private:
    void ShowOffer(int type) const;
    void OnClose();
    void OnUseCoins();
    void GoTo(std::string_view sceneClassName);

    engine::Action m_callback;
};
