/*
 * Keeps the app centre's host, builds request addresses from it and sends the app start.
 */
#include "online/platform/ACHttpClient.h"

#include <fmt/core.h>

using engine::Json;

namespace OstCommon::ACHttpClient
{
namespace
{

constexpr std::string_view kUrlTemplate = "ac/v{0}/app/";

struct State
{
    std::string host;
};

} // namespace

const std::string& Host()
{
    return engine::Services::Get<State>().host;
}

void SetHost(std::string host)
{
    // AppCenter::Init sets this before any app start; GetFullURL puts nothing between host and
    // path, hence the required final slash.
    engine::Services::Get<State>().host = std::move(host);
}

std::string GetFullURL(std::string_view name, int version)
{
    // For "app_start" and version 1, "ac/v1/app/app_start" follows the host.
    return Host() + fmt::format(kUrlTemplate, version) + std::string(name);
}

void AppStart(std::string_view currentVersion, int serverId, HttpUtils::ResponseHandler handler)
{
    Json request;
    HttpUtils::FillCommonParameters(request);
    request.Set("version", currentVersion).Set("serverId", serverId);
    HttpUtils::Instance().Request(GetFullURL("app_start", 1), request, std::move(handler));
}

} // namespace OstCommon::ACHttpClient
