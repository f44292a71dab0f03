#pragma once

#include "core/Context.h"
#include "core/HttpServer.h"

#include <string>
#include <string_view>

namespace services
{

// Takes one compressed command and answers with a compressed {"error", "errorMsg", "data", "timestamp"}.
HttpResponse ServeGameServer(Context& context, std::string_view name, const std::string& body);

} // namespace services
