/*
 * Keeps the server's latest text settings, holding on to the old ones when a player object brings
 * none.
 */
#include "online/server/ServerConfig.h"

#include "engine/formats/Strings.h"

void ServerConfig::Prase(const engine::Json& jsonData)
{
    const engine::Json* settings = jsonData.Find("serverConfig");
    if (settings && settings->IsObject())
        m_serverConfig = *settings;
}

std::optional<int> ServerConfig::IntItem(std::string_view key) const
{
    return engine::ParseInt(Item(key).value_or(""));
}
