#include "online/platform/pay/PCHttpClient.h"

#include "framework/DelayedCalls.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"
#include "online/platform/pay/PayCenter.h"

#include <fmt/format.h>

using engine::Json;

namespace OstCommon::PCHttpClient
{
namespace
{

constexpr std::string_view kUrlTemplate = "payment/v{0}/pay/";

struct PayHost
{
    std::string address;
};

Json MemberOrNull(const Json& object, std::string_view key)
{
    return object.Has(key) ? object[key] : Json();
}

void Post(std::string_view name, std::string_view storeName, std::initializer_list<Json::Member> fields,
          Handler handler)
{
    if (!UserCenter::Instance().LoginedUser() || AppCenter::Instance().CurrentServer().IsNull())
    {
        if (handler)
            GameUtils::DelayCallAction(0, [handler] { handler(HttpUtils::kNetworkError, Json(), "Not logged in"); });
        return;
    }

    Json request;
    FillPayCommonParameters(storeName, request);
    for (const auto& [key, value] : fields)
        request.Set(key, value);
    HttpUtils::Instance().Request(GetFullURL(name, 1), request, std::move(handler));
}

} // namespace

const std::string& Host()
{
    return engine::Services::Get<PayHost>().address;
}

void SetHost(std::string host)
{
    engine::Services::Get<PayHost>().address = std::move(host);
}

std::string GetFullURL(std::string_view name, int version)
{
    return Host() + fmt::format(kUrlTemplate, version) + std::string(name);
}

void FillPayCommonParameters(std::string_view storeName, Json& request)
{
    HttpUtils::FillCommonParameters(request);

    const UCUser* user = UserCenter::Instance().LoginedUser();
    for (const char* key : {"sk", "uid"})
        request.Set(key, user ? MemberOrNull(user->Data(), key) : Json());
    for (const char* key : {"serverId", "subServerId"})
        request.Set(key, MemberOrNull(AppCenter::Instance().CurrentServer(), key));
    request.Set("store", storeName).Set("gameLevel", PayCenter::Instance().GameLevel());
}

void GetPayItemNew(const IAPStore& store, Handler handler)
{
    Post("get_pay_item_new", store.StoreName(), {{"group", store.StoreGroup()}}, std::move(handler));
}

void StartPayment(std::string_view productId, Handler handler)
{
    const IAPStore& store = PayCenter::Instance().CurrentStore();
    Post("start_payment", store.StoreName(), {{"productId", productId}, {"group", store.StoreGroup()}},
         std::move(handler));
}

void FinishPayment(std::string_view storeName, std::int64_t payId, std::string_view receipt, Handler handler)
{
    Post("finish_payment", storeName, {{"payId", payId}, {"receipt", receipt}}, std::move(handler));
}

void UnfinishedPayment(std::string_view storeName, std::string_view receipt, Handler handler)
{
    Post("unfinished_payment", storeName, {{"receipt", receipt}}, std::move(handler));
}

void CancelPayment(std::string_view storeName, std::int64_t payId, int cancelCode, std::string_view message,
                   Handler handler)
{
    Post("cancel_payment", storeName,
         {{"payId", payId},
          {"cancelCode", std::to_string(cancelCode)},
          {"message", message.empty() ? "error" : message}},
         std::move(handler));
}

} // namespace OstCommon::PCHttpClient
