#pragma once

#include "framework/scenes/Pan.h"
#include "online/platform/pay/PayItem.h"

// One coin pack of the coin store.
class CoinStoreCell final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/ShopMenu/coin_store_cell";

    void Create(Vantrel::Scene& scene, const engine::NodeRef& parent, const OstCommon::PayItem& payItem);
    // For when the limited offer has ended.
    void HideFreeCoins() const { ShowValue(false); }

private:
    void RefreshData() const;
    void ShowValue(bool isOfferOpen) const;
    void OnBuyCoins() const;

    OstCommon::PayItem m_payItem;
};
