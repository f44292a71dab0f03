#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "online/platform/HttpUtils.h"
#include "online/platform/UCHttpClient.h"
#include "online/platform/UCUser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OstCommon
{

// Who is logged in at the user centre, and the ways to log in. A failed login leaves the earlier user in place.
class UserCenter : public engine::Service<UserCenter>
{
public:
    using SuccessHandler = HttpUtils::SuccessHandler;
    using FailHandler = HttpUtils::FailHandler;

    // UserBindConnect: the social account already belongs to another user.
    static constexpr int kAlreadyBound = 4020;

    void Init(std::string host, engine::Json options);
    const engine::Json& UCOptions() const { return m_options; }

    // Null while nobody is logged in.
    UCUser* LoginedUser() { return m_loginedUser ? &*m_loginedUser : nullptr; }
    void SetLogin(const engine::Json& data);
    void Logout() { m_loginedUser.reset(); }

    void UserRegisterGuest(SuccessHandler onSuccess, FailHandler onFail);
    void UserGuestLogin(std::int64_t uid, SuccessHandler onSuccess, FailHandler onFail);
    void UserRegister(std::string_view userName, std::string_view pwd, std::string_view pwd2, std::string_view email,
                      SuccessHandler onSuccess, FailHandler onFail);
    void UserLogin(std::string_view userName, std::string_view pwd, SuccessHandler onSuccess, FailHandler onFail);
    void UserTicketLogin(std::string_view ticket, SuccessHandler onSuccess, FailHandler onFail);
    void UserModifyPassword(std::string_view userName, std::string_view oldPwd, std::string_view newPwd,
                            std::string_view newPwd2, SuccessHandler onSuccess, FailHandler onFail);
    void UserConnectLogin(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                          SuccessHandler onSuccess, FailHandler onFail);
    void UserBindConnect(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                         std::int64_t uid, std::string_view sk, SuccessHandler onSuccess, FailHandler onFail);

private:
    HttpUtils::ResponseHandler HandleLogin(SuccessHandler onSuccess, FailHandler onFail);

    engine::Json m_options;
    std::optional<UCUser> m_loginedUser;
};

} // namespace OstCommon
