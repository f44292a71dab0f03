#pragma once

#include "framework/scenes/Popup.h"

#include <memory>

struct StoreItem;

// One booster in packs of 1, 3 and 5. Data: "storeItem", a std::shared_ptr<StoreItem>, and "isInLevel" when a level
// waits for it to close.
class ShopBuyList final : public Vantrel::Popup
{
public:
    ShopBuyList();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void OnBuy(int idx) const;

    std::shared_ptr<StoreItem> m_storeItem;
    bool m_isInLevel = false;
};
