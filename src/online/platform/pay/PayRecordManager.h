#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace OstCommon
{

// One payment, from the moment it has an id until the pay centre has answered for it.
struct PayRecord
{
    std::int64_t PayId = 0;
    std::int64_t UID = 0;
    std::string ProductId;
    std::string StoreName;
    std::string Receipt; // empty until the store has taken the money
    int ServerId = 0;    // the game server's "subServerId"

    engine::Json ToJson() const;
    // Throws JsonError unless every member is there.
    static PayRecord FromJson(const engine::Json& json);
};

// A receipt that belongs to no known payment, until the pay centre has been told of it.
struct StrayReceipt
{
    std::string StoreName;
    std::string Receipt;

    bool operator==(const StrayReceipt&) const = default;
};

// The device's journal of payments, of all its users. Only SavePayRecords writes it. A pointer to a record is good
// until the list next changes.
class PayRecordManager : public engine::Service<PayRecordManager>
{
public:
    void LoadPayRecords();
    // False when the disk refuses.
    bool SavePayRecords() const;

    // For the logged-in user, in the current store.
    void NewPayRecordWithoutReceipt(std::int64_t payId, const std::string& productId);
    // Only the first such record in the current store.
    void RemoveNoReceiptPayRecordByUid(std::int64_t uid);
    void RemovePayRecord(std::int64_t payId);

    // The newest one.
    PayRecord* FindPayRecordHasNoReceipt();
    PayRecord* FindPayRecordByPayID(std::int64_t payId);
    bool HoldsReceipt(const std::string& receipt) const;
    // A record that has a receipt keeps it, and the newest without one takes the new one. Returns the record that did.
    const PayRecord* SetPayRecordReceipt(std::int64_t payId, const std::string& receipt);

    const std::vector<PayRecord>& PayRecords() const { return m_payRecords; }

    void AddStrayReceipt(const StrayReceipt& receipt);
    // Whether it was there.
    bool RemoveStrayReceipt(const StrayReceipt& receipt) { return std::erase(m_strayReceipts, receipt) > 0; }
    const std::vector<StrayReceipt>& StrayReceipts() const { return m_strayReceipts; }

private:
    void RemoveFirst(const std::function<bool(const PayRecord&)>& matches);

    std::vector<PayRecord> m_payRecords;
    std::vector<StrayReceipt> m_strayReceipts;
};

} // namespace OstCommon
