/*
 * Keeps the journal of coin orders as a list of id and order pairs, saved as one JSON object keyed
 * by id. Create appends an order under a new GUID, UpdateState confirms it and Delete removes it.
 * Each order holds its numbers masked in a SecretJson and its item id as plain text.
 */
#include "data/records/ConsumeInfo.h"

#include "data/save/PrefStoreExtend.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"

#include <algorithm>

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "ConsumeInfo";

constexpr std::string_view kState = "State";
constexpr std::string_view kCount = "Count";
constexpr std::string_view kConsumeId = "ConsumeId";
constexpr std::string_view kSubId = "SubId";

} // namespace

ConsumeOrder::ConsumeOrder(std::string_view itemId, int count) : m_itemId(itemId)
{
    // All four numbers are set because the getters throw on a missing one. They are also what
    // FromJson falls back on: a saved order without a SubId, read into a new order, gets 0.
    SetState(OrderState::Pending);
    m_secretJson.Set(kCount, count);
    m_secretJson.Set(kConsumeId, 0);
    m_secretJson.Set(kSubId, 0);
}

ConsumeOrder ConsumeOrder::ForConsume(int consumeId, int subId)
{
    // The default order is already pending, with no item and a count of 0.
    ConsumeOrder order;
    order.m_secretJson.Set(kConsumeId, consumeId);
    order.m_secretJson.Set(kSubId, subId);
    return order;
}

ConsumeOrder::OrderState ConsumeOrder::State() const
{
    return static_cast<OrderState>(m_secretJson[kState]);
}

void ConsumeOrder::SetState(OrderState state)
{
    m_secretJson.Set(kState, static_cast<int>(state));
}

int ConsumeOrder::Count() const
{
    return static_cast<int>(m_secretJson[kCount]);
}

int ConsumeOrder::ConsumeId() const
{
    return static_cast<int>(m_secretJson[kConsumeId]);
}

int ConsumeOrder::SubId() const
{
    return static_cast<int>(m_secretJson[kSubId]);
}

Json ConsumeOrder::ToJson() const
{
    return Json::Object({{"SecretJson", m_secretJson.ToJson()}, {"ItemId", m_itemId}});
}

void ConsumeOrder::FromJson(const Json& jsonData)
{
    const std::string& itemId = jsonData["ItemId"].AsString();
    // The item id is read first and the overlay is built before it is assigned, so a throw from
    // either leaves the order unchanged.
    m_secretJson = m_secretJson.OverlaidWith(jsonData["SecretJson"]);
    m_itemId = itemId;
}

const ConsumeOrder* ConsumeInfo::Find(std::string_view guid) const
{
    const auto entry = std::ranges::find(m_consumeGuidMap, guid, &Orders::value_type::first);
    // The pointer leads into the vector, so it must not be kept across a Create, Delete or Load.
    return entry == m_consumeGuidMap.end() ? nullptr : &entry->second;
}

std::string ConsumeInfo::GetGuidsByState(ConsumeOrder::OrderState state) const
{
    std::vector<std::string> guids;
    for (const auto& [guid, order] : m_consumeGuidMap)
    {
        if (order.State() == state)
            guids.push_back(guid);
    }
    return engine::Join(guids, ",");
}

std::string ConsumeInfo::Create(std::string_view itemId, int count)
{
    return Create(ConsumeOrder(itemId, count));
}

std::string ConsumeInfo::Create(ConsumeOrder order)
{
    // Appending keeps the orders oldest first.
    return m_consumeGuidMap.emplace_back(engine::Crypto::NewGuid(), std::move(order)).first;
}

void ConsumeInfo::UpdateState(std::string_view guid)
{
    for (auto& [id, order] : m_consumeGuidMap)
    {
        if (id == guid)
            order.SetState(ConsumeOrder::OrderState::Confirmed);
    }
}

void ConsumeInfo::Delete(std::string_view guid)
{
    if (const auto entry = std::ranges::find(m_consumeGuidMap, guid, &Orders::value_type::first);
        entry != m_consumeGuidMap.end())
        m_consumeGuidMap.erase(entry);
}

void ConsumeInfo::Save(const std::string& uidString) const
{
    Json saved = Json::Object();
    for (const auto& [guid, order] : m_consumeGuidMap)
        saved.Set(guid, order.ToJson());
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void ConsumeInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        Orders orders;
        // Each order is filled in a local list that replaces the journal only after the last one
        // has been read, so one malformed order leaves the journal as it was.
        for (const auto& [guid, order] : saved.Members())
            orders.emplace_back(guid, ConsumeOrder()).second.FromJson(order);
        m_consumeGuidMap = std::move(orders);
    });
}
