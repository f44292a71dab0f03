/*
 * Carries one purchase as a plain value to whichever implementation records it; receipt and
 * signature are optional, so their absence differs from empty text.
 */
#pragma once

#include <optional>
#include <string>

namespace sdk
{

struct Transaction
{
    std::string productId;
    double amount = 0;
    std::string currency;
    std::optional<std::string> receipt;
    std::optional<std::string> signature;
};

// The analytics service that records purchases.
class PurchaseAnalytics
{
public:
    virtual ~PurchaseAnalytics() = default;

    virtual void RecordTransaction(const Transaction& transaction) = 0;
};

} // namespace sdk
