#pragma once

#include "data/records/PlayerBaseInfo.h"
#include "framework/scenes/Popup.h"

// The daily prize wheel. Its prize waits in the player's record for the next level. Those who open the wheel see to it
// that it is spun only once a day.
class MiniGameScene final : public Vantrel::Popup
{
public:
    static constexpr std::string_view kCacheGroup = "minigame";
    static constexpr int k_awardTypeTime = PlayerBaseInfo::kSecondsAward;
    static constexpr int k_awardTypeReshuffle = PlayerBaseInfo::kReshuffleAward;

    MiniGameScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() override;

    void OnSpin();
    void OnClose() { Close(); }

private:
    engine::NodeRef Holder(int sector) const;
    void SetReady(bool isReady);
    void TurnPointerTo(int sector);
    void ShowWin(int sector);

    engine::NodeRef m_holderAnimEffect;
};
