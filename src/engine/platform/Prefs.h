#pragma once

#include "engine/core/Services.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

class PrefsFile;

// Why the preference store could not save.
struct SaveFailure
{
    enum class Cause
    {
        DiskFull,
        Locked, // by another program
        NotAllowed,
        Other
    };

    Cause cause = Cause::Other;
    std::filesystem::path folder;
    std::string reason; // in the system's words
};

// The preference store: texts and numbers by key. Changes reach the disk together at Save, or when the game quits, so
// a crash loses only what was not saved. Every save also goes to a spare copy, which replaces a damaged store.
//
// Changes that the disk refuses wait in memory, and the store tries them again every few seconds of RunFrame, at the
// next Save and at the end. Only the first of a run of refused saves waits for a file that another program holds.
class Prefs : public Service<Prefs>
{
public:
    using FailureListener = std::function<void(const SaveFailure&)>;

    static constexpr float kRetrySeconds = 3;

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

    // False when the disk refuses, and so whenever changes are still waiting. A run of refused saves is logged and
    // told to the listener once, when it begins.
    bool Save();
    void RunFrame(float seconds);
    // Null unless changes are waiting after a refusal.
    const std::optional<SaveFailure>& Failure() const { return m_failure; }
    void SetFailureListener(FailureListener listener) { m_onFailure = std::move(listener); }

private:
    bool Save(int lockWaitMilliseconds);
    void Set(std::string_view key, Value value);

    Values m_values;
    Keys m_unsavedKeys;
    std::unique_ptr<PrefsFile> m_store;
    std::unique_ptr<PrefsFile> m_spare;
    std::optional<SaveFailure> m_failure;
    float m_secondsToRetry = 0;
    FailureListener m_onFailure;
};

} // namespace engine
