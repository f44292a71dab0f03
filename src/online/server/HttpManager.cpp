/*
 * Carries a command to the game server as one compressed JSON post and brings back either data or
 * an error code. Request fails early without a user or a server; otherwise ConnectFiber adds the
 * header, posts the frame, and lets OnResponse unpack the answer. The common errors are handled
 * first, and then the code goes to the small dispatcher that Request made, which picks the
 * command's handler. The header object is shared by all requests: its device part is built once,
 * and the rest is overwritten for each one.
 */
#include "online/server/HttpManager.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/formats/Lzma.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/Platform.h"
#include "framework/Settings.h"
#include "framework/text/TextData.h"
#include "framework/time/Watch.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"
#include "online/net/Callbacks.h"
#include "online/net/Credentials.h"
#include "online/net/Transfer.h"
#include "online/platform/AppCenter.h"
#include "online/platform/UserCenter.h"

#include <fmt/core.h>

using engine::Json;
using namespace OstCommon;
using namespace Vantrel;

namespace
{

constexpr int kSuccess = 0;
// Ends the login, and is the one code for which neither handler of a command runs.
constexpr int kLoginRevoked = 6007;

// Far above any real reply, and low enough that a few bytes cannot unpack into all of the device's memory.
constexpr std::size_t kLargestReply = 16 << 20;

// Empty for the codes that are left to the caller.
std::string CommonErrorText(int errorCode, const std::string& errorMsg)
{
    // The server's own words are shown for 6001 and 6005 if it sent some; with an empty errorMsg
    // they fall through to the same general text as 5001 and 9001.
    switch (errorCode)
    {
    case HttpManager::kNetworkError:
        return Text("common_network_error");
    case 6001:
    case 6005:
        if (!errorMsg.empty())
            return errorMsg;
        [[fallthrough]];
    case 5001:
    case 9001:
        return Text("server_exception_error");
    case 6004:
        return Text("error_msg_5004");
    case 6006:
        return Text("error_msg_5006");
    default:
        return {};
    }
}

// Read once and then kept in m_header, so a system language changed later does not reach the
// server while this manager lives.
Json DeviceHeader()
{
    const engine::Device& device = engine::Device::Instance();
    const std::string deviceId = HttpUtils::GetDeviceId();
    return Json::Object({{"whiteVersion", 0},
                         {"deviceId", deviceId},
                         {"mac", deviceId},
                         {"deviceType", device.Model()},
                         {"osType", Utils::GetPlatformName()},
                         {"osVersion", "0"},
                         {"resolution", HttpUtils::GetResolution()},
                         {"locale", device.SystemLanguage()},
                         {"localeZone", "cn"},
                         {"agent", AppCenter::Agent()},
                         {"channel", AppCenter::Channel()}});
}

// Anything but a JSON object becomes an empty one, which reads as a network error.
Json UnpackReply(const std::string& frame)
{
    const std::optional<std::string> text = engine::Lzma::DecompressFrame(frame, kLargestReply);
    std::optional<Json> reply = text ? Json::Parse(*text) : std::nullopt;
    if (!reply || !reply->IsObject())
    {
        // The empty object has no "error" field, so OnResponse falls back to kNetworkError, which
        // is -1.
        GameUtils::LogError(fmt::format("A reply of {} bytes cannot be read.", frame.size()));
        return Json::Object();
    }
    if (GameUtils::EnableLog())
        GameUtils::Log(Credentials::TextForLog(*reply));
    return std::move(*reply);
}

} // namespace

// ConnectFiber and GetHeader use the user and the "url" without looking again, so this must hold
// before either runs.
bool HttpManager::CanSend()
{
    return UserCenter::Instance().LoginedUser() && AppCenter::Instance().CurrentServer().TryString("url");
}

void HttpManager::Request(std::string_view protocolName, const Json& reqCommandData, SuccessHandler onSuccess,
                          FailHandler onFail, bool showWaiting)
{
    if (!CanSend())
    {
        FailUnsent(protocolName, std::move(onFail), showWaiting);
        return;
    }

    // Holds copies of both handlers, because the answer comes after Request has returned. Code 0
    // runs onSuccess, 4004 runs onFail with 4004, and 6007 runs neither, since ProcessCommonError
    // has already logged the player out.
    const auto dispatch = [onSuccess, onFail](int errorCode, const Json& data) {
        if (errorCode == kSuccess)
            CallIfSet(onSuccess, data);
        else if (errorCode != kLoginRevoked)
            CallIfSet(onFail, errorCode);
    };
    ConnectFiber(protocolName, reqCommandData, dispatch, showWaiting);
}

void HttpManager::FailUnsent(std::string_view protocolName, FailHandler onFail, bool showWaiting)
{
    GameUtils::LogError(fmt::format("The command {} cannot be sent.", protocolName));
    // Put off so that the handler runs after the caller has returned, as it would with a real
    // answer. The name is logged before that and not captured, because a string_view may not live
    // that long.
    GameUtils::DelayCallAction(0, [onFail, showWaiting] {
        ProcessCommonError(kNetworkError, {}, showWaiting);
        CallIfSet(onFail, kNetworkError);
    });
}

void HttpManager::ConnectFiber(std::string_view protocolName, const Json& reqCommandData, ResponseHandler handler,
                               bool showWaiting)
{
    if (showWaiting)
        UIUtils::ShowWaiting();

    // Nothing is put between the server's url and "api/", so the url has to bring its own closing
    // slash.
    const std::string url =
        fmt::format("{}api/{}", AppCenter::Instance().CurrentServer()["url"].AsString(), protocolName);
    Json body = Json::Object({{"header", GetHeader()}});
    if (!reqCommandData.IsNull())
        body.Set("command", reqCommandData);
    std::string frame = engine::Lzma::CompressFrame(body.Dump());

    if (GameUtils::EnableLog())
    {
        GameUtils::Log("Request protocol:" + url);
        GameUtils::Log("post:" + Credentials::TextForLog(body));
        // The size has to be read here, since Post takes the frame over below.
        GameUtils::Log(fmt::format("post bytes:{}", frame.size()));
    }

    // The waiting screen goes before the answer is handled, so that hiding it cannot close one
    // that a handler opens for its next command.
    Transfer::Post(url, std::move(frame), [handler, showWaiting](const TransferResult& result) {
        if (showWaiting)
            UIUtils::HideWaiting();
        OnResponse(result, handler, showWaiting);
    });
}

// Returns the shared object, which the next call overwrites; ConnectFiber puts a copy of it into
// the body.
const Json& HttpManager::GetHeader()
{
    if (m_header.IsNull())
        m_header = DeviceHeader();

    const UCUser& user = *UserCenter::Instance().LoginedUser();
    // One reading of the clock serves ts, pk and cliTime. The digest in pk covers the same ticks
    // that are sent as ts, and a second reading could make the two disagree. For 7 March 2024
    // cliTime is "20240307".
    const engine::DateTime now = engine::Clock::Instance().Now();
    const std::string salt = Settings::Instance().Text("requestSalt");
    return m_header.Set("uid", user.UID())
        .Set("sk", user.Data()["sk"])
        .Set("ts", now.Ticks())
        .Set("pk", HttpUtils::Md5Sum(std::to_string(now.Ticks()) + salt))
        .Set("prefVersion", CurrentAccount().mAccountBaseInfo().PrefVersion())
        .Set("cliTime", fmt::format("{}{:02}{:02}", now.Year(), now.Month(), now.Day()))
        .Set("kickVersion", DataMgr::Instance().GameConfig().kickVersion);
}

void HttpManager::OnResponse(const TransferResult& result, const ResponseHandler& handler, bool showWaiting)
{
    if (result.outcome != TransferResult::Outcome::Received)
    {
        ProcessCommonError(kNetworkError, {}, showWaiting);
        handler(kNetworkError, Json());
        const bool isLate = result.outcome == TransferResult::Outcome::TimedOut;
        GameUtils::Log(isLate ? "Network can not connect." : "Network error:" + result.error);
        return;
    }

    Json reply = UnpackReply(result.body);
    // Done for error replies too, and before the handler runs, so that the handler already works
    // with the clock the server has set.
    if (const std::optional<std::int64_t> timestamp = reply.TryLong("timestamp"))
        Watch::Instance().Reinit(*timestamp);

    const int errorCode = reply.TryInt("error").value_or(kNetworkError);
    ProcessCommonError(errorCode, reply.TryString("errorMsg").value_or(""), showWaiting);
    // The reply ends with this call, so a handler that needs the data later must copy it.
    handler(errorCode, reply.Edit("data"));
}

void HttpManager::ProcessCommonError(int errorCode, const std::string& errorMsg, bool showWaiting)
{
    // Comes before the test of showWaiting, because a revoked login ends the session for silent
    // commands as well.
    if (errorCode == kLoginRevoked)
    {
        StartAndLoginManager::Instance().Logout(true);
        return;
    }
    if (!showWaiting)
        return;

    const std::string text = CommonErrorText(errorCode, errorMsg);
    if (!text.empty())
        UIUtils::ShowMessageBox(text);
}
