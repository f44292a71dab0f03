#pragma once

#include <string>

// The constants and switches of the build.
namespace Config
{

inline constexpr const char* APP_VERSION = "1.80";
inline constexpr int APP_SERVER_ID = 1;

// When off, every step of that tutorial counts as finished.
inline constexpr bool ENABLE_TUTORIAL = true;
inline constexpr bool ENABLE_MISSION_TUTORIAL = true;
inline constexpr bool ENABLE_LOG = false;
inline constexpr bool ENABLE_LOG_ERROR = false;
inline constexpr bool ENABLE_RESOURCE_UPDATE = true;
// Wipes the preference store, and so every account, at each start.
inline constexpr bool CLEAR_PREF_STORE = false;

// These two are the settings "appId" and "appCentreUrl".
std::string APP_ID();
std::string APPCENTER_URL();

} // namespace Config
