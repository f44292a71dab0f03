#pragma once

#include <string>
#include <string_view>

// The game's door to the engine's preference store. Nothing is durable until Save.
namespace PrefStoreWarpper
{

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// False when the disk refuses, which the player is told; what was refused waits and is tried again.
bool Save();

} // namespace PrefStoreWarpper
