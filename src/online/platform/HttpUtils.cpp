#include "online/platform/HttpUtils.h"

#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreWarpper.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Device.h"
#include "framework/Log.h"
#include "framework/Platform.h"
#include "online/net/Callbacks.h"
#include "online/net/Credentials.h"
#include "online/net/Transfer.h"
#include "online/platform/AppCenter.h"
#include "shell/Config.h"

#include <fmt/core.h>

using engine::Json;

namespace OstCommon
{
namespace
{

constexpr std::string_view kDeviceGuidKey = "DeviceGUID";

std::string PlainText(const Json& value)
{
    if (value.IsNull())
        return {};
    return value.IsString() ? value.AsString() : value.Dump();
}

void LogUnheardReply(int code, const Json&, const std::string& message)
{
    GameUtils::Log(fmt::format("Common handler:code={} message={}", code, message));
}

} // namespace

void HttpUtils::FillCommonParameters(Json& request)
{
    const std::string deviceId = GetDeviceId();
    const std::string platform = Vantrel::Utils::GetPlatformName();
    request.Set("appid", Config::APP_ID())
        .Set("agent", AppCenter::Agent())
        .Set("channel", AppCenter::Channel())
        .Set("mac", deviceId)
        .Set("did", deviceId)
        .Set("dtype", engine::Device::Instance().Model())
        .Set("locale", "zh-hans")
        .Set("localeZone", "cn")
        .Set("advertisingId", "na")
        .Set("network", "unknown")
        .Set("platform", platform)
        .Set("osType", platform)
        .Set("osVersion", "0")
        .Set("resolution", GetResolution());
}

void HttpUtils::Request(const std::string& url, const Json& request, ResponseHandler handler)
{
    if (!handler)
        handler = LogUnheardReply;
    if (GameUtils::EnableLog())
        GameUtils::Log(fmt::format("Request protocol:{}?{}", url, EncodeParams(request)));

    engine::FormFields form;
    EncodeParams(request, form);
    Transfer::PostForm(url, form, [handler](const TransferResult& result) { OnResponse(result, handler); });
}

void HttpUtils::OnResponse(const TransferResult& result, const ResponseHandler& handler)
{
    if (result.outcome != TransferResult::Outcome::Received)
    {
        const bool isLate = result.outcome == TransferResult::Outcome::TimedOut;
        handler(kNetworkError, Json(), isLate ? "Network error" : result.error);
        GameUtils::Log(isLate ? "Network can not connect." : "Network error:" + result.error);
        return;
    }

    const std::optional<Json> reply = Json::Parse(result.body);
    if (!reply || !reply->IsObject())
    {
        GameUtils::LogError(fmt::format("A reply of {} bytes is not a JSON object.", result.body.size()));
        handler(kNetworkError, Json(), std::string(kBadReplyMessage));
        return;
    }

    if (GameUtils::EnableLog())
        GameUtils::Log(Credentials::TextForLog(*reply));
    const Json* data = reply->Find("data");
    handler(reply->TryInt("code").value_or(kNetworkError), data ? *data : Json(),
            reply->TryString("message").value_or(""));
}

HttpUtils::ResponseHandler HttpUtils::Dispatch(ReplyReader takeReply, SuccessHandler onSuccess, FailHandler onFail)
{
    return [takeReply, onSuccess, onFail](int code, const Json& data, const std::string& message) {
        if (code != kSuccess)
            CallIfSet(onFail, code, message);
        else if (takeReply && !takeReply(data))
            CallIfSet(onFail, kNetworkError, std::string(kBadReplyMessage));
        else
            CallIfSet(onSuccess, data);
    };
}

std::string HttpUtils::EncodeParams(const Json& request)
{
    engine::FormFields form;
    EncodeParams(request, form);
    for (auto& [name, value] : form)
    {
        if (Credentials::IsCredential(name))
            value.clear();
    }
    return engine::Url::EncodeForm(form);
}

void HttpUtils::EncodeParams(const Json& request, engine::FormFields& form)
{
    for (const Json::Member& member : request.Members())
        form.emplace_back(member.key, PlainText(member.value));
}

std::string HttpUtils::Md5Sum(std::string_view text)
{
    std::string ascii;
    for (const char byte : text)
    {
        const auto value = static_cast<unsigned char>(byte);
        const bool continuesCharacter = (value & 0xC0) == 0x80;
        if (!continuesCharacter)
            ascii += value < 0x80 ? byte : '?';
    }
    return Md5SumOfBytes(ascii);
}

std::string HttpUtils::Md5SumOfBytes(std::string_view bytes)
{
    return engine::Crypto::Md5Hex(bytes);
}

std::string HttpUtils::GetDeviceGUID()
{
    std::string guid = PrefStoreExtend::LoadFromKey("", kDeviceGuidKey).value_or("");
    if (guid.empty())
    {
        guid = engine::Crypto::NewGuid();
        PrefStoreExtend::SaveToKey("", kDeviceGuidKey, guid);
        PrefStoreWarpper::Save();
    }
    GameUtils::Log("Get guid:" + guid);
    return guid;
}

std::string HttpUtils::GetDeviceId()
{
    // A browser tells nothing about the device.
    engine::Device& device = engine::Device::Instance();
    return device.GetPlatform() == engine::Platform::Web ? GetDeviceGUID() : device.UniqueIdentifier();
}

std::string HttpUtils::GetResolution()
{
    const engine::ScreenInfo& screen = engine::Device::Instance().Screen();
    return fmt::format("{}x{}", screen.width, screen.height);
}

} // namespace OstCommon
