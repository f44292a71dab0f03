#include "online/platform/pay/IAPStore.h"

#include "engine/formats/Json.h"

#include <algorithm>

namespace OstCommon
{

void IAPStore::SetProductsFromStore(const engine::Json& priceTitles)
{
    std::erase_if(m_payItems, [&](const PayItem& item) { return !priceTitles.TryString(item.ProductId); });
    for (PayItem& item : m_payItems)
        item.PriceTitle = priceTitles[item.ProductId].AsString();
}

const PayItem* IAPStore::FindPayItem(std::string_view productId) const
{
    const auto found = std::find_if(m_payItems.begin(), m_payItems.end(),
                                    [productId](const PayItem& item) { return item.ProductId == productId; });
    return found == m_payItems.end() ? nullptr : &*found;
}

const PayItem* IAPStore::GetMostValuePayItem(bool isActivityOpen)
{
    if (!m_mostValuableItem)
        RefreshMostValuePayItem(isActivityOpen);
    return m_mostValuableItem ? &*m_mostValuableItem : nullptr;
}

void IAPStore::RefreshMostValuePayItem(bool isActivityOpen)
{
    m_mostValuableItem.reset();
    if (m_payItems.empty())
        return;

    // From the end, so that the later of two equals wins.
    m_mostValuableItem = m_payItems.back();
    double bestValue = 0;
    for (auto item = m_payItems.rbegin(); item != m_payItems.rend(); ++item)
    {
        if (item->Price <= 0)
            continue;
        const std::int64_t coins = std::int64_t{item->Bucks} + (isActivityOpen ? item->BucksGift : 0);
        if (const double value = static_cast<double>(coins) / item->Price; value > bestValue)
        {
            bestValue = value;
            m_mostValuableItem = *item;
        }
    }
}

} // namespace OstCommon
