#pragma once

// The splash and start screens share their pictures, and are freed together when the player enters the game.
inline constexpr const char* kLoginCacheGroup = "login";
