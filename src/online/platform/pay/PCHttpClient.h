#pragma once

#include "online/platform/HttpUtils.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace OstCommon
{
class IAPStore;
}

// The requests of the pay centre. Without a logged-in user and a game server they end as a network error.
namespace OstCommon::PCHttpClient
{

using Handler = HttpUtils::ResponseHandler;

// The base address, ending in "/".
const std::string& Host();
void SetHost(std::string host);
std::string GetFullURL(std::string_view name, int version);

void FillPayCommonParameters(std::string_view storeName, engine::Json& request);

void GetPayItemNew(const IAPStore& store, Handler handler);
void StartPayment(std::string_view productId, Handler handler);
void FinishPayment(std::string_view storeName, std::int64_t payId, std::string_view receipt, Handler handler);
void UnfinishedPayment(std::string_view storeName, std::string_view receipt, Handler handler);
void CancelPayment(std::string_view storeName, std::int64_t payId, int cancelCode, std::string_view message,
                   Handler handler);

} // namespace OstCommon::PCHttpClient
