/*
 * Hands a post to the social network, filling in the link and the picture's address from the
 * server configuration and the settings.
 */
#include "social/Sharing.h"

#include "framework/Settings.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/ServerConfig.h"

#include <fmt/format.h>

void GameUtils::ShareNews(const std::string& title, const std::string& description, std::string_view pictureName)
{
    const Vantrel::Settings& settings = Vantrel::Settings::Instance();
    // A missing item and an empty one both end in the page that the settings give.
    const std::string serverPage = ServerConfig::Instance().Item("facebookUrl").value_or("");
    FacebookManager::Instance().Share(
        serverPage.empty() ? settings.Text("socialPageUrl") : serverPage, title, description,
        fmt::format("{}/cdn/fb_share_res/{}.jpg", settings.Text("contentServerUrl"), pictureName));
}
