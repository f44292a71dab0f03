#pragma once

#include "engine/platform/JavaBridge.h"

#include <set>
#include <string>

namespace sdk::local
{

// The store plug-in. It sells the coin packs of the settings for nothing, after asking. Like a real store it keeps a
// purchase until the game has been told of it, if need be at the next start.
class LocalStore final : public engine::JavaObject
{
public:
    explicit LocalStore(const engine::Json& settings);

    engine::Json Call(std::string_view method, const std::vector<engine::Json>& arguments) override;

private:
    const engine::Json* FindProduct(std::string_view productId) const;
    void SendPrices(const std::string& productIds) const;
    void AskToBuy(const std::string& productId, const std::string& payId) const;
    void Sell(const std::string& productId, const std::string& payId) const;
    void DeliverPurchase() const;
    void Refuse(int code, std::string_view message) const;
    void SendLater(int message, engine::Json data) const;
    bool Send(int message, const engine::Json& data) const;

    engine::Json m_products;
    std::string m_receiptKey;
    std::string m_receiverObject;
    std::string m_receiverMethod;
    std::set<std::string> m_storeNames;
    std::string m_currentStore;
};

} // namespace sdk::local
