#pragma once

#include "framework/ui/ArrowedList.h"
#include "store/coins/CoinSalePopup.h"

class CoinStoreCell;

// The list of coin packs that money buys, with their bonuses while the limited offer runs.
class CoinStoreScene final : public CoinSalePopup
{
public:
    static bool IsOpening() { return IsOnStack("CoinStoreScene"); }

    CoinStoreScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void FillItemList();
    // Counts down to the end of the offer while one runs, so that the bonuses go when it ends.
    void WatchTheOffer();
    void OnTimerUpdate();

    engine::Owned<Vantrel::ArrowedList> m_contentList;
    std::vector<engine::Handle<CoinStoreCell>> m_cells;
};
