#pragma once

#include "online/platform/pay/PayItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OstCommon
{

namespace StoreNames
{
inline constexpr const char* IOSApple = "IOSApple";
inline constexpr const char* ADGoogle = "ADGoogle";
inline constexpr const char* Dev = "Dev";
} // namespace StoreNames

// A store and its catalogue. Loading the catalogue again replaces the items, so whoever keeps one copies it.
class IAPStore
{
public:
    IAPStore(std::string storeName, std::string storeGroup)
        : m_storeName(std::move(storeName)), m_storeGroup(std::move(storeGroup))
    {}

    const std::string& StoreName() const { return m_storeName; }
    void SetStoreName(std::string name) { m_storeName = std::move(name); }
    const std::string& StoreGroup() const { return m_storeGroup; }
    void SetStoreGroup(std::string group) { m_storeGroup = std::move(group); }
    const std::vector<PayItem>& PayItems() const { return m_payItems; }
    void SetPayItems(std::vector<PayItem> items) { m_payItems = std::move(items); }

    bool IsNeedGetProductDataFromStore() const { return m_storeName == StoreNames::ADGoogle; }
    // Takes the store's price texts by product id, and drops the products that it does not name.
    void SetProductsFromStore(const engine::Json& priceTitles);

    const PayItem* FindPayItem(std::string_view productId) const;
    // Worked out once, whatever the flag says later; null for an empty catalogue.
    const PayItem* GetMostValuePayItem(bool isActivityOpen);
    void RefreshMostValuePayItem(bool isActivityOpen);

private:
    std::string m_storeName;
    std::string m_storeGroup;
    std::vector<PayItem> m_payItems;
    std::optional<PayItem> m_mostValuableItem;
};

} // namespace OstCommon
