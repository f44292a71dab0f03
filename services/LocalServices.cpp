/*
 * Puts all the services behind one HTTP server and one database. The prefix of a request's path
 * picks the service, which gets the rest of the path as a name, along with the body. Direct calls
 * from the owning program pass through the same mutex as requests, so one piece of work at a time
 * uses the shared context. Start-up has a fixed order: the schema, the port, the address, and only
 * then the serving threads.
 */
#include "LocalServices.h"

#include "core/Context.h"
#include "core/HttpServer.h"
#include "core/Schema.h"
#include "files/Files.h"
#include "game/GameServer.h"
#include "game/Player.h"
#include "platform/Platform.h"
#include "social/SocialNetwork.h"

#include <chrono>
#include <mutex>

#include <fmt/format.h>

namespace services
{
namespace
{

struct Route
{
    std::string_view prefix;
    HttpResponse (*serve)(Context& context, std::string_view name, const std::string& body);
};

constexpr Route kRoutes[] = {
    {"/ac/", ServeAppCentre},        {"/uc/", ServeUserCentre},        {"/payment/", ServePayCentre},
    {"/game/api/", ServeGameServer}, {"/social/", ServeSocialNetwork}, {"/files/", ServeFile},
};

std::int64_t SystemClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir)
{
    // SQLite creates a missing database file, but not the folder that it lies in.
    std::filesystem::create_directories(dataDir);
    return dataDir / "services.db";
}

} // namespace

class LocalServices::Host
{
public:
    explicit Host(Options options)
        : m_context{.database = Database(DatabaseFile(options.dataDir)),
                    .settings = Settings(options.settings),
                    .tables = Tables(options.contentDir, options.dataDir / kResourcesFolder),
                    .contentDir = options.contentDir,
                    .resourcesDir = options.dataDir / kResourcesFolder,
                    .now = options.clock ? options.clock : SystemClock}
    {
        CreateSchema(m_context.database);
        Bind(options.port);
        // Known only once the port is bound, and set before the threads start because it is
        // written here without the lock.
        m_context.address = m_server.Address();
        m_server.Start([this](const HttpRequest& request) { return Serve(request); });
    }

    std::string Address() const { return m_server.Address(); }

    // Requests are small and rare, so they simply take turns.
    template <class Work>
    auto Exclusively(Work work)
    {
        // The mutex is not recursive: work that called Exclusively again would block itself for
        // good.
        const std::scoped_lock lock(m_mutex);
        return work(m_context);
    }

private:
    void Bind(int port)
    {
        // Without a stored row this is 0. When the caller passes 0 and 5000 is stored, 5000 is
        // tried first and any free port second; a port that the caller names has no such fallback.
        const auto lastPort = static_cast<int>(m_context.database.Integer("SELECT port FROM listener").value_or(0));
        const bool isBound = port != 0 ? m_server.Bind(port) : m_server.Bind(lastPort) || m_server.Bind(0);
        if (!isBound)
            throw std::runtime_error(fmt::format("cannot listen on port {}", port));

        // A stopgap port is not remembered: the addresses that players have stored name the usual one.
        if (port != 0 || lastPort == 0)
            m_context.database.Execute("REPLACE INTO listener VALUES (0, ?)", {m_server.Port()});
    }

    HttpResponse Serve(const HttpRequest& request)
    {
        const std::string_view path = request.path;
        for (const Route& route : kRoutes)
        {
            if (path.starts_with(route.prefix))
                return Exclusively([&](Context& context) {
                    // For "/files/a/b" the service gets the name "a/b". It is a view into the
                    // request's path, which outlives this call.
                    return route.serve(context, path.substr(route.prefix.size()), request.body);
                });
        }
        return HttpResponse::NotFound();
    }

    std::mutex m_mutex;
    Context m_context;
    HttpServer m_server; // last, so that its threads have ended before the rest goes
};

LocalServices::LocalServices(Options options) : m_host(std::make_unique<Host>(std::move(options))) {}

// Defined here because the unique_ptr can delete a Host only where that class is complete.
LocalServices::~LocalServices() = default;

std::string LocalServices::AppCentreUrl() const
{
    return m_host->Address();
}

std::optional<engine::Json> LocalServices::FindPlayer(std::int64_t uid) const
{
    return m_host->Exclusively([uid](Context& context) {
        const Player player(context, uid);
        return player.Exists() ? std::optional(player.ToJson()) : std::nullopt;
    });
}

void LocalServices::GrantCoins(std::int64_t uid, std::int64_t coins)
{
    m_host->Exclusively([=](Context& context) { Player(context, uid).AddBucks(coins); });
}

} // namespace services
