/*
 * Keeps the journal of payments and the receipts that belong to no record, in memory and as two
 * JSON lists in the preferences. Changes stay in memory until SavePayRecords is called, so a
 * caller that alters the journal saves it afterwards. A record without a receipt is still waiting
 * for the store; one with a receipt is waiting for the pay centre. The find methods return
 * pointers into the list, which adding or removing a record invalidates.
 */
#include "online/platform/pay/PayRecordManager.h"

#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreWarpper.h"
#include "framework/Log.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PayCenter.h"

#include <algorithm>

#include <fmt/format.h>

using engine::Json;

namespace OstCommon
{
namespace
{

constexpr std::string_view kWholeDevice = "";
// The key is the same for every account on the device; the UID in a record tells whose it is.
constexpr std::string_view kPayRecordsKey = "PayRecords";
constexpr std::string_view kStrayReceiptsKey = "StrayReceipts";

// A damaged element costs only itself and those after it; the stored text is set aside, so nothing is lost for good.
void ReadList(std::string_view key, const std::function<void(const Json&)>& readElement)
{
    PrefStoreExtend::ReadEntry(kWholeDevice, key, [&](const std::string& text) {
        const Json list = Json::Parse(text).value_or(Json());
        for (const Json& element : list.Items())
            readElement(element);
    });
}

} // namespace

// The names must match those in FromJson, and changing one would make the records already stored
// unreadable.
Json PayRecord::ToJson() const
{
    return Json::Object({{"PayId", PayId},
                         {"UID", UID},
                         {"ProductId", ProductId},
                         {"StoreName", StoreName},
                         {"Receipt", Receipt},
                         {"ServerId", ServerId}});
}

PayRecord PayRecord::FromJson(const Json& json)
{
    // Filled by position: swapping PayId and UID would still compile, as both are read as the same
    // type.
    return {json["PayId"].AsLong(),       json["UID"].AsLong(),       json["ProductId"].AsString(),
            json["StoreName"].AsString(), json["Receipt"].AsString(), json["ServerId"].AsInt()};
}

void PayRecordManager::LoadPayRecords()
{
    // Emptied first, so that loading again replaces the records instead of doubling them.
    m_payRecords.clear();
    ReadList(kPayRecordsKey, [this](const Json& record) { m_payRecords.push_back(PayRecord::FromJson(record)); });

    m_strayReceipts.clear();
    ReadList(kStrayReceiptsKey, [this](const Json& stray) {
        // Goes through AddStrayReceipt, so a receipt stored twice is held once.
        AddStrayReceipt({stray["StoreName"].AsString(), stray["Receipt"].AsString()});
    });
}

// Both lists are written anew each time, even when empty, or removed entries would come back at
// the next load. The result is that of the final Save, which PayInStore checks before it lets the
// store take money.
bool PayRecordManager::SavePayRecords() const
{
    Json records = Json::Array();
    for (const PayRecord& record : m_payRecords)
        records.Add(record.ToJson());
    PrefStoreExtend::SaveToKey(kWholeDevice, kPayRecordsKey, records.Dump());

    Json strays = Json::Array();
    for (const StrayReceipt& stray : m_strayReceipts)
        strays.Add(Json::Object({{"StoreName", stray.StoreName}, {"Receipt", stray.Receipt}}));
    PrefStoreExtend::SaveToKey(kWholeDevice, kStrayReceiptsKey, strays.Dump());

    return PrefStoreWarpper::Save();
}

void PayRecordManager::NewPayRecordWithoutReceipt(std::int64_t payId, const std::string& productId)
{
    const UCUser* user = UserCenter::Instance().LoginedUser();
    // Receipt is left empty, which marks the payment as not yet paid. PayInStore has made sure of
    // a user before it comes here.
    m_payRecords.push_back({.PayId = payId,
                            .UID = user ? user->UID() : 0,
                            .ProductId = productId,
                            .StoreName = PayCenter::Instance().CurrentStore().StoreName(),
                            .ServerId = PayCenter::CurrentSubServerId()});
    GameUtils::Log(fmt::format("NewPayRecordWithoutReceipt: payID={}", payId));
}

void PayRecordManager::RemoveNoReceiptPayRecordByUid(std::int64_t uid)
{
    const std::string& storeName = PayCenter::Instance().CurrentStore().StoreName();
    // Bound to user and store, so another player's pending payment on the same device stays.
    RemoveFirst([&](const PayRecord& record) {
        return record.UID == uid && record.StoreName == storeName && record.Receipt.empty();
    });
}

void PayRecordManager::RemovePayRecord(std::int64_t payId)
{
    RemoveFirst([payId](const PayRecord& record) { return record.PayId == payId; });
}

void PayRecordManager::RemoveFirst(const std::function<bool(const PayRecord&)>& matches)
{
    const auto record = std::find_if(m_payRecords.begin(), m_payRecords.end(), matches);
    if (record == m_payRecords.end())
        return;
    // Logged before the erase, which invalidates the iterator.
    GameUtils::Log(fmt::format("Remove PayRecord payID={}", record->PayId));
    m_payRecords.erase(record);
}

PayRecord* PayRecordManager::FindPayRecordHasNoReceipt()
{
    // Searched from the end, so the newest wins: with 11 and 13 both unpaid, 13 is returned. The
    // owner is not looked at here; OnStorePaySuccess compares the UID before it reports anything.
    const auto found = std::find_if(m_payRecords.rbegin(), m_payRecords.rend(),
                                    [](const PayRecord& record) { return record.Receipt.empty(); });
    return found == m_payRecords.rend() ? nullptr : &*found;
}

PayRecord* PayRecordManager::FindPayRecordByPayID(std::int64_t payId)
{
    const auto found = std::find_if(m_payRecords.begin(), m_payRecords.end(),
                                    [payId](const PayRecord& record) { return record.PayId == payId; });
    return found == m_payRecords.end() ? nullptr : &*found;
}

bool PayRecordManager::HoldsReceipt(const std::string& receipt) const
{
    // An empty receipt never counts as held, or every record still waiting for the store would
    // match it.
    return !receipt.empty() && std::any_of(m_payRecords.begin(), m_payRecords.end(),
                                           [&receipt](const PayRecord& record) { return record.Receipt == receipt; });
}

// Never overwrites a receipt. If record 11 already has one and 12 has none, the new receipt goes
// to 12, so the caller must read the id from the returned record. Null means that the receipt was
// stored nowhere.
const PayRecord* PayRecordManager::SetPayRecordReceipt(std::int64_t payId, const std::string& receipt)
{
    PayRecord* record = FindPayRecordByPayID(payId);
    if (record && !record->Receipt.empty())
    {
        GameUtils::Log("Warning!!! SetPayRecordReceipt: Pay record already has receipt, but set it again.");
        GameUtils::Log("Warning!!! So try to find a record has no receipt.");
        // This fallback is for a record that is already paid; an id without any record ends below
        // with null.
        record = FindPayRecordHasNoReceipt();
        if (!record)
            GameUtils::LogError("Warning!!! No record wihout receipt found, just skip this receipt.");
    }
    if (!record)
    {
        GameUtils::LogError(
            fmt::format("Warning!!! SetPayRecordReceipt: Pay record with payID={0}, not found.", payId));
        return nullptr;
    }

    record->Receipt = receipt;
    GameUtils::Log(fmt::format("SetPayRecordReceipt: payID={}", payId));
    return record;
}

void PayRecordManager::AddStrayReceipt(const StrayReceipt& receipt)
{
    // The same receipt reported twice stays one entry, moved to the end.
    RemoveStrayReceipt(receipt);
    m_strayReceipts.push_back(receipt);
}

} // namespace OstCommon
