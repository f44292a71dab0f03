#pragma once

#include "online/platform/HttpUtils.h"

#include <string>
#include <string_view>

// The requests of the app centre.
namespace OstCommon::ACHttpClient
{

// The base address, ending in "/".
const std::string& Host();
void SetHost(std::string host);
std::string GetFullURL(std::string_view name, int version);

void AppStart(std::string_view currentVersion, int serverId, HttpUtils::ResponseHandler handler);

} // namespace OstCommon::ACHttpClient
