#pragma once

#include "missions/cells/MissionPurchasePan.h"

// A slot's cell on the level start popup, where a ready award tile is picked for the level. The pick travels as
// Events::ChooseMission.
class MissionCellMiddlePan final : public MissionPurchasePan
{
public:
    static constexpr int kNoPick = -1;

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int index);
    void Destroy() override;

    void OnStateMission() override;
    void OnStateCooldownDetail() override;
    // A ready tile picks itself.
    void OnStateDone() override;

private:
    void UpdateCountdown() override;
    void OnShowProgress() const;
    void OnDisableIcon();
    void OnTogglePick() const;
    void OnChooseMission(int slot);

    engine::ButtonRef m_btnMissionIcon;
    engine::NodeRef m_panMissionCooldownDetail;
    engine::LabelRef m_txtCooldownDetail;
    engine::NodeRef m_imgMissionGet;
};
