#pragma once

#include <string_view>

// The game's log. Both kinds of line are off until start-up switches them on.
namespace GameUtils
{

bool EnableLog();
void SetEnableLog(bool enable);
bool EnableLogError();
void SetEnableLogError(bool enable);

// A very long line is cut short.
void Log(std::string_view str);
void LogError(std::string_view str);

} // namespace GameUtils
