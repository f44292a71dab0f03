#pragma once

#include "framework/scenes/Pan.h"
#include "online/platform/pay/PayItem.h"

#include <optional>

// One coin pack of the limited offer. It is hidden until it has a pack to show.
class RechargeActivityCell final : public Vantrel::Pan
{
public:
    void Create(Vantrel::Scene& scene, const engine::NodeRef& holder, std::string_view mouldPath);
    void RefreshData(const OstCommon::PayItem* payItem);

private:
    void OnBuyCoins() const;

    std::optional<OstCommon::PayItem> m_payItem;
};
