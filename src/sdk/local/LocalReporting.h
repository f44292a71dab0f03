#pragma once

#include "sdk/PlayGames.h"
#include "sdk/PurchaseAnalytics.h"

// The two stand-ins that only take reports.
namespace sdk::local
{

// Signs anyone in whose device is online.
class LocalPlayGames final : public PlayGames
{
public:
    void Activate(bool debugLogging) override;
    void Authenticate(ResultHandler onResult) override;
    bool IsAuthenticated() const override { return m_isAuthenticated; }
    void ReportProgress(const std::string& achievementId, double percent, ResultHandler onResult) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, ResultHandler onResult) override;

private:
    void Report(std::string line, ResultHandler onResult) const;

    bool m_isActive = false;
    bool m_isAuthenticated = false;
};

class LocalPurchaseAnalytics final : public PurchaseAnalytics
{
public:
    void RecordTransaction(const Transaction& transaction) override;
};

} // namespace sdk::local
