#pragma once

#include "engine/core/Services.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

class PrefsFile;

// The preference store: texts and numbers by key. Changes reach the disk together at Save, or when the game quits, so
// a crash loses only what was not saved. Every save also goes to a spare copy, which replaces a damaged store.
class Prefs : public Service<Prefs>
{
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // Lives in memory only.
    Prefs();
    // Throws std::runtime_error, with a message for the player, when the folder cannot be used.
    explicit Prefs(const std::filesystem::path& folder);
    ~Prefs();

    // The fallback is also given for an entry of another kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    std::vector<std::string> AllKeys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False when the disk refuses; that is reported once, and the next save tries again.
    bool Save();

private:
    void Set(std::string_view key, Value value);

    Values m_values;
    Keys m_unsavedKeys;
    std::unique_ptr<PrefsFile> m_store;
    std::unique_ptr<PrefsFile> m_spare;
    bool m_isFailing = false;
};

} // namespace engine
