#pragma once

#include "engine/formats/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services
{

// Everything the game expects to find online, on one loopback port: the app, user and pay centres, the game server,
// the files and the social network. It serves from its own threads for as long as it lives.
class LocalServices
{
public:
    struct Options
    {
        std::filesystem::path dataDir;    // holds the database, and under "resources" a published data update
        std::filesystem::path contentDir; // the built content, for the tables and the portraits
        engine::Json settings;            // the members of config/settings.json
        // 0 takes the port of the last run, so that stored addresses stay good, or else any free one.
        int port = 0;
        // Milliseconds since 1970, asked for from the serving threads. The system's clock when empty.
        std::function<std::int64_t()> clock;
    };

    // Throws std::runtime_error when the settings, the data folder or the port cannot be used.
    explicit LocalServices(Options options);
    ~LocalServices();

    // Ends in "/". The social network lives at "social/" below it.
    std::string AppCentreUrl() const;

    // The player as the game server would send it at login; empty for an unknown one.
    std::optional<engine::Json> FindPlayer(std::int64_t uid) const;
    // Adds to a known player's coins.
    void GrantCoins(std::int64_t uid, std::int64_t coins);

private:
    class Host;

    std::unique_ptr<Host> m_host;
};

} // namespace services
