#include "online/platform/UserCenter.h"

using engine::Json;

namespace OstCommon
{

void UserCenter::Init(std::string host, Json options)
{
    UCHttpClient::SetHost(std::move(host));
    m_options = std::move(options);
}

void UserCenter::SetLogin(const Json& data)
{
    UCUser user;
    user.SetData(data);
    m_loginedUser = std::move(user);
}

HttpUtils::ResponseHandler UserCenter::HandleLogin(SuccessHandler onSuccess, FailHandler onFail)
{
    const auto takeReply = [this](const Json& data) {
        if (!UCUser::IsLoginReply(data))
            return false;
        SetLogin(data);
        return true;
    };
    return HttpUtils::Dispatch(takeReply, std::move(onSuccess), std::move(onFail));
}

void UserCenter::UserRegisterGuest(SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserRegisterGuest(HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserGuestLogin(std::int64_t uid, SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserGuestLogin(uid, HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserRegister(std::string_view userName, std::string_view pwd, std::string_view pwd2,
                              std::string_view email, SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserRegister(userName, pwd, pwd2, email, HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserLogin(std::string_view userName, std::string_view pwd, SuccessHandler onSuccess,
                           FailHandler onFail)
{
    UCHttpClient::UserLogin(userName, pwd, HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserTicketLogin(std::string_view ticket, SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserTicketLogin(ticket, HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserModifyPassword(std::string_view userName, std::string_view oldPwd, std::string_view newPwd,
                                    std::string_view newPwd2, SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserModifyPassword(userName, oldPwd, newPwd, newPwd2,
                                     HttpUtils::Dispatch({}, std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserConnectLogin(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                                  SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserConnectLogin(cuid, nickName, csk, type, HandleLogin(std::move(onSuccess), std::move(onFail)));
}

void UserCenter::UserBindConnect(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                                 std::int64_t uid, std::string_view sk, SuccessHandler onSuccess, FailHandler onFail)
{
    UCHttpClient::UserBindConnect(cuid, nickName, csk, type, uid, sk,
                                  HandleLogin(std::move(onSuccess), std::move(onFail)));
}

} // namespace OstCommon
