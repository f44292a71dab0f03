#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <optional>
#include <string>
#include <string_view>

// The text settings that the game server sends with the player's data. They outlast a logout.
class ServerConfig : public engine::Service<ServerConfig>
{
public:
    // Keeps the settings of a player object that carries some.
    void Prase(const engine::Json& jsonData);

    std::optional<std::string> Item(std::string_view key) const { return m_serverConfig.TryString(key); }
    // Empty also when the text is not a number.
    std::optional<int> IntItem(std::string_view key) const;

private:
    engine::Json m_serverConfig;
};
