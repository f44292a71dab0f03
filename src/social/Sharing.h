#pragma once

#include <string>
#include <string_view>

namespace GameUtils
{

// Offers to post the news with a link to the game's page. The picture is one of the content server's, by name.
void ShareNews(const std::string& title, const std::string& description, std::string_view pictureName);

} // namespace GameUtils
