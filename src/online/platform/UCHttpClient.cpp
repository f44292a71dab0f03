#include "online/platform/UCHttpClient.h"

#include "framework/Settings.h"

#include <fmt/core.h>

using engine::Json;

namespace OstCommon::UCHttpClient
{
namespace
{

constexpr std::string_view kUrlTemplate = "uc/v{0}/{1}/";
constexpr int kConnectSubType = 2;
constexpr int kBindServerId = 1;

struct State
{
    std::string host;
};

void Post(std::string_view name, int version, const Json& fields, HttpUtils::ResponseHandler handler)
{
    Json request;
    HttpUtils::FillCommonParameters(request);
    for (const Json::Member& field : fields.Members())
        request.Set(field.key, field.value);
    HttpUtils::Instance().Request(GetUserAPIURL(name, version), request, std::move(handler));
}

Json ConnectFields(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType userType)
{
    const int type = static_cast<int>(userType);
    const std::string verify = HttpUtils::Md5Sum(
        fmt::format("{}@{}@{}@{}@{}", cuid, nickName, csk, type, Vantrel::Settings::Instance().Text("verifySalt")));
    return Json::Object({{"type", type},
                         {"cuid", cuid},
                         {"csk", csk},
                         {"nickName", nickName},
                         {"verify", verify},
                         {"subType", kConnectSubType}});
}

} // namespace

const std::string& Host()
{
    return engine::Services::Get<State>().host;
}

void SetHost(std::string host)
{
    engine::Services::Get<State>().host = std::move(host);
}

std::string GetFullURL(std::string_view name, int version, std::string_view group)
{
    return Host() + fmt::format(kUrlTemplate, version, group) + std::string(name);
}

std::string GetUserAPIURL(std::string_view name, int version)
{
    return GetFullURL(name, version, "user");
}

void UserRegisterGuest(HttpUtils::ResponseHandler handler)
{
    Post("register_guest", 2, Json::Object(), std::move(handler));
}

void UserGuestLogin(std::int64_t uid, HttpUtils::ResponseHandler handler)
{
    Post("guest_login", 2, Json::Object({{"uid", uid}}), std::move(handler));
}

void UserRegister(std::string_view userName, std::string_view pwd, std::string_view pwd2, std::string_view email,
                  HttpUtils::ResponseHandler handler)
{
    Post("register_nomail", 3, Json::Object({{"userName", userName}, {"pwd", pwd}, {"pwd2", pwd2}, {"email", email}}),
         std::move(handler));
}

void UserLogin(std::string_view userName, std::string_view pwd, HttpUtils::ResponseHandler handler)
{
    Post("login", 2, Json::Object({{"userName", userName}, {"pwd", pwd}}), std::move(handler));
}

void UserTicketLogin(std::string_view ticket, HttpUtils::ResponseHandler handler)
{
    Post("ticket_login", 2, Json::Object({{"ticket", ticket}}), std::move(handler));
}

void UserModifyPassword(std::string_view userName, std::string_view oldPwd, std::string_view newPwd,
                        std::string_view newPwd2, HttpUtils::ResponseHandler handler)
{
    Post("modify_password", 1,
         Json::Object({{"userName", userName}, {"oldPwd", oldPwd}, {"newPwd", newPwd}, {"newPwd2", newPwd2}}),
         std::move(handler));
}

void UserConnectLogin(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                      HttpUtils::ResponseHandler handler)
{
    Post("connect_login", 1, ConnectFields(cuid, nickName, csk, type), std::move(handler));
}

void UserBindConnect(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                     std::int64_t uid, std::string_view sk, HttpUtils::ResponseHandler handler)
{
    Json fields = ConnectFields(cuid, nickName, csk, type);
    fields.Set("uid", uid).Set("sk", sk).Set("serverId", kBindServerId);
    Post("bind_connect", 1, fields, std::move(handler));
}

} // namespace OstCommon::UCHttpClient
