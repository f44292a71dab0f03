#include "sdk/local/LocalReporting.h"

#include "engine/platform/Device.h"
#include "sdk/local/Stage.h"

#include <fmt/format.h>

namespace sdk::local
{

void LocalPlayGames::Activate(bool)
{
    m_isActive = true;
}

void LocalPlayGames::Authenticate(ResultHandler onResult)
{
    Stage::Instance().Later([this, onResult] {
        m_isAuthenticated = m_isAuthenticated || (m_isActive && engine::Device::Instance().IsReachable());
        onResult(m_isAuthenticated);
    });
}

void LocalPlayGames::ReportProgress(const std::string& achievementId, double percent, ResultHandler onResult)
{
    Report(fmt::format("achievement {} {}", achievementId, percent), std::move(onResult));
}

void LocalPlayGames::ReportScore(const std::string& leaderboardId, std::int64_t score, ResultHandler onResult)
{
    Report(fmt::format("score {} {}", leaderboardId, score), std::move(onResult));
}

void LocalPlayGames::Report(std::string line, ResultHandler onResult) const
{
    if (m_isAuthenticated)
        Stage::Instance().Report(std::move(line));
    Stage::Instance().Later([onResult, success = m_isAuthenticated] { onResult(success); });
}

void LocalPurchaseAnalytics::RecordTransaction(const Transaction& transaction)
{
    Stage::Instance().Report(
        fmt::format("transaction {} {:.2f} {}", transaction.productId, transaction.amount, transaction.currency));
}

} // namespace sdk::local
