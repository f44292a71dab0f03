#pragma once

#include "online/platform/HttpUtils.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace OstCommon
{

enum class UserType
{
    UCUser_Guest = 1,
    UCUser_Formal = 2,
    UCUser_Facebook = 3,
    UCUser_GameCenter = 4
};

// The requests of the user centre. `cuid` and `csk` are a social network's user id and access token.
namespace UCHttpClient
{

// The base address, ending in "/".
const std::string& Host();
void SetHost(std::string host);
std::string GetFullURL(std::string_view name, int version, std::string_view group);
std::string GetUserAPIURL(std::string_view name, int version);

void UserRegisterGuest(HttpUtils::ResponseHandler handler);
void UserGuestLogin(std::int64_t uid, HttpUtils::ResponseHandler handler);
void UserRegister(std::string_view userName, std::string_view pwd, std::string_view pwd2, std::string_view email,
                  HttpUtils::ResponseHandler handler);
void UserLogin(std::string_view userName, std::string_view pwd, HttpUtils::ResponseHandler handler);
void UserTicketLogin(std::string_view ticket, HttpUtils::ResponseHandler handler);
void UserModifyPassword(std::string_view userName, std::string_view oldPwd, std::string_view newPwd,
                        std::string_view newPwd2, HttpUtils::ResponseHandler handler);
void UserConnectLogin(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                      HttpUtils::ResponseHandler handler);
void UserBindConnect(std::string_view cuid, std::string_view nickName, std::string_view csk, UserType type,
                     std::int64_t uid, std::string_view sk, HttpUtils::ResponseHandler handler);

} // namespace UCHttpClient
} // namespace OstCommon
