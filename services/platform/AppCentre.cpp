/*
 * Answers the game's start request with the addresses of the other services, a single local game
 * server and, when there is one, a data update. The request's form is not read, so the reply
 * depends only on the context.
 */
#include "files/Files.h"
#include "platform/Platform.h"

using engine::Json;

namespace services
{
namespace
{

constexpr int kServerId = 1;
// The game registers a device's accounts by environment; without one it could not return to an earlier account.
constexpr int kEnvironment = 1;

Json AppStart(Context& context, const Form&)
{
    const Json server = Json::Object({{"serverId", kServerId},
                                      {"subServerId", kServerId},
                                      {"name", "Local"},
                                      {"url", context.address + "game/"},
                                      {"maintenance", 0},
                                      {"noticeUrl", HelpUrl(context)}});

    // Starts from a copy of the configured update members, so the additions below leave the shared
    // settings unchanged.
    Json reply = context.settings.appUpdate;
    reply.Set("ucUrl", context.address).Set("payUrl", context.address).Set("csUrl", HelpUrl(context));
    reply.Set("servers", Json::Array({server})).Set("ads", Json::Object()).Set("environment", kEnvironment);
    // Without a data update the reply has no "resources" member at all.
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
