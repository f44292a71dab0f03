/*
 * Forwards each call unchanged to the engine's Prefs service and keeps no state of its own, so the
 * values, their types and the defaults for missing keys are the engine's affair. The setters and
 * deletions do not call Save themselves; a caller that needs its change on disk must do so and
 * check the result.
 */
#include "data/save/PrefStoreWarpper.h"

#include "engine/platform/Prefs.h"

using engine::Prefs;

namespace PrefStoreWarpper
{

void SetString(std::string_view key, std::string_view value)
{
    Prefs::Instance().SetString(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    return Prefs::Instance().GetString(key, defaultValue);
}

void SetInt(std::string_view key, int value)
{
    Prefs::Instance().SetInt(key, value);
}

int GetInt(std::string_view key, int defaultValue)
{
    return Prefs::Instance().GetInt(key, defaultValue);
}

void SetFloat(std::string_view key, float value)
{
    Prefs::Instance().SetFloat(key, value);
}

float GetFloat(std::string_view key, float defaultValue)
{
    return Prefs::Instance().GetFloat(key, defaultValue);
}

bool HasKey(std::string_view key)
{
    return Prefs::Instance().HasKey(key);
}

void DeleteKey(std::string_view key)
{
    Prefs::Instance().DeleteKey(key);
}

void DeleteAll()
{
    Prefs::Instance().DeleteAll();
}

bool Save()
{
    return Prefs::Instance().Save();
}

} // namespace PrefStoreWarpper
