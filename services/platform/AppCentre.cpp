#include "files/Files.h"
#include "platform/Platform.h"

using engine::Json;

namespace services
{
namespace
{

constexpr int kServerId = 1;

// There is no "environment": the game keeps one account for each, and must find the same one when it starts offline.
Json AppStart(Context& context, const Form&)
{
    const Json server = Json::Object({{"serverId", kServerId},
                                      {"subServerId", kServerId},
                                      {"name", "Local"},
                                      {"url", context.address + "game/"},
                                      {"maintenance", 0},
                                      {"noticeUrl", HelpUrl(context)}});

    Json reply = context.settings.appUpdate;
    reply.Set("ucUrl", context.address).Set("payUrl", context.address).Set("csUrl", HelpUrl(context));
    reply.Set("servers", Json::Array({server})).Set("ads", Json::Object());
    if (const auto update = DescribeDataUpdate(context))
        reply.Set("resources", Json::Array({*update}));
    return reply;
}

constexpr FormOperation kOperations[] = {{"v1/app/app_start", AppStart}};

} // namespace

HttpResponse ServeAppCentre(Context& context, std::string_view name, const std::string& body)
{
    return ServeOperation(kOperations, context, name, body);
}

} // namespace services
