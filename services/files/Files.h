#pragma once

#include "core/Context.h"
#include "core/HttpServer.h"

#include <optional>
#include <string>
#include <string_view>

// The file server: the help page, profile pictures and a published data update.
namespace services
{

inline constexpr int kPortraitCount = 24;

HttpResponse ServeFile(Context& context, std::string_view name, const std::string& body);

std::string HelpUrl(const Context& context);
std::string PortraitUrl(const Context& context, std::int64_t portrait);

// The app centre's entry for the published data update; empty when none is published.
std::optional<engine::Json> DescribeDataUpdate(const Context& context);

} // namespace services
