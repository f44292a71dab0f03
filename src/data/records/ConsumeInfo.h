#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"

#include <utility>
#include <vector>

// One request to the game server to spend coins.
class ConsumeOrder
{
public:
    enum class OrderState
    {
        Pending,
        Confirmed
    };

    explicit ConsumeOrder(std::string_view itemId = {}, int count = 0);
    // Coins spent on that row of the consume price table.
    static ConsumeOrder ForConsume(int consumeId, int subId);

    OrderState State() const;
    void SetState(OrderState state);
    // Empty, with a count of 0, when the order buys no item.
    const std::string& ItemId() const { return m_itemId; }
    int Count() const;
    // The row of the consume price table whose goods this device owes once the server has taken the coins: 0 for
    // orders that buy a ware or a city, and for those saved before orders kept it.
    int ConsumeId() const;
    int SubId() const;

    engine::Json ToJson() const;
    void FromJson(const engine::Json& jsonData);

private:
    SecretJson m_secretJson{SecretJson::Type::Object};
    std::string m_itemId;
};

// The journal that keeps spending traceable when a reply is lost: an order is written down before it is sent, confirmed
// when the server accepts it, and deleted when the server acknowledges the confirmation.
class ConsumeInfo final : public AccountRecord
{
public:
    using Orders = std::vector<std::pair<std::string, ConsumeOrder>>;

    // The orders by id, oldest first.
    const Orders& ConsumeGuidMap() const { return m_consumeGuidMap; }
    const ConsumeOrder* Find(std::string_view guid) const;
    // Joined by commas; empty when there is none.
    std::string GetGuidsByState(ConsumeOrder::OrderState state) const;

    // Adds a pending order and returns its id.
    std::string Create(std::string_view itemId, int count);
    std::string Create(ConsumeOrder order);
    // Confirms the order. Like Delete, it ignores an unknown id.
    void UpdateState(std::string_view guid);
    void Delete(std::string_view guid);

    // Asks the game server about the pending orders and settles them. Defined beside the game-server client.
    void CheckOrderStatus();

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    Orders m_consumeGuidMap;
};
