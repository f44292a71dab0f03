#pragma once

#include "store/coins/CoinSalePopup.h"

class RechargeActivityCell;

// The limited offer: up to three coin packs with their bonuses, and the time that is left. The game server may name
// other layouts for the popup and for its cells.
class RechargeActivityScene final : public CoinSalePopup
{
public:
    static bool IsOpening() { return IsOnStack("RechargeActivityScene"); }

    RechargeActivityScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void FillCells();
    void OnTimerUpdate() const;

    std::vector<engine::Handle<RechargeActivityCell>> m_cells;
};
