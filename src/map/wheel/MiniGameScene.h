#pragma once

#include "framework/scenes/Popup.h"

// The daily prize wheel. Its prize waits in the player's record for the next level. Those who open the wheel see to it
// that it is spun only once a day.
class MiniGameScene final : public Vantrel::Popup
{
public:
    static constexpr std::string_view kCacheGroup = "minigame";

    MiniGameScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() override;

    void OnSpin();

private:
    engine::NodeRef Holder(int sector) const;
    void SetReady(bool isReady);
    void TurnPointerTo(int sector);
    void ShowWin(int sector);

    engine::NodeRef m_holderAnimEffect;
};
