/*
 * Reads and changes work on a map in memory, and a set beside it holds the keys changed since the
 * last save. A save writes those keys to the main file, then to the spare, and empties the set
 * once both have taken them. A refusal leaves the set as it is and starts the countdown that
 * RunFrame takes down to the next attempt.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/PrefsFile.h"

#include <fmt/format.h>

#include <utility>

namespace engine
{
namespace
{
// A frame that saves must not stand still for long: a lock that outlasts this is left to the retries.
constexpr int kFirstLockWaitMilliseconds = 100;

// The kind must match exactly, with no conversion between numbers: GetFloat on an entry that holds
// the int 3 gives the fallback.
template <class T>
T ValueOr(const Prefs::Values& values, std::string_view key, T fallback)
{
    const auto entry = values.find(key);
    const T* value = entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : fallback;
}
} // namespace

Prefs::Prefs() = default;

Prefs::Prefs(const std::filesystem::path& folder)
    : m_store(std::make_unique<PrefsFile>(folder / "prefs.db", PrefsFile::Sync::EveryWrite)),
      m_spare(std::make_unique<PrefsFile>(folder / "prefs.spare.db", PrefsFile::Sync::Lazily))
{
    const std::optional<Values> stored = m_store->Read();
    const std::optional<Values> spare = m_spare->Read();
    m_values = stored ? *stored : spare.value_or(Values());
    if (!stored)
        m_store->WriteAll(m_values);
    // An empty optional differs even from an empty map, so a missing spare is created here too.
    if (spare != m_values)
        m_spare->WriteAll(m_values);
}

Prefs::~Prefs()
{
    // The game that would tell the player has gone, and no frame waits on this last try.
    m_onFailure = {};
    Save(PrefsFile::kUsualLockWaitMilliseconds);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const
{
    return ValueOr(m_values, key, std::string(fallback));
}

int Prefs::GetInt(std::string_view key, int fallback) const
{
    return ValueOr(m_values, key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const
{
    return ValueOr(m_values, key, fallback);
}

std::vector<std::string> Prefs::AllKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    return keys;
}

void Prefs::DeleteKey(std::string_view key)
{
    if (m_values.erase(std::string(key)) > 0)
        m_unsavedKeys.emplace(key);
}

void Prefs::DeleteAll()
{
    // AllKeys returns copies, which DeleteKey needs: it erases from the map and reads its key
    // again afterwards.
    for (const std::string& key : AllKeys())
        DeleteKey(key);
}

bool Prefs::Save()
{
    return Save(m_failure ? 0 : kFirstLockWaitMilliseconds);
}

void Prefs::RunFrame(float seconds)
{
    if (!m_failure)
        return;
    // With frames of 0.5 seconds, the sixth after a refusal brings 3 down to 0 and saves.
    m_secondsToRetry -= seconds;
    if (m_secondsToRetry <= 0)
        Save();
}

bool Prefs::Save(int lockWaitMilliseconds)
{
    try
    {
        if (m_store && !m_unsavedKeys.empty())
        {
            m_store->SetLockWait(lockWaitMilliseconds);
            m_spare->SetLockWait(lockWaitMilliseconds);
            m_store->Write(m_values, m_unsavedKeys);
            m_spare->Write(m_values, m_unsavedKeys);
        }
        // If only the spare refused, the keys are all still here and the next try writes both
        // files again. A store without files comes straight here, so its saves succeed.
        m_unsavedKeys.clear();
        if (std::exchange(m_failure, std::nullopt))
            Log::Debug("progress is being saved again");
    }
    catch (const PrefsFile::Refusal& error)
    {
        const bool isNewRun = !m_failure;
        m_failure = SaveFailure{error.cause, m_store->Path().parent_path(), error.reason};
        m_secondsToRetry = kRetrySeconds;
        if (isNewRun)
        {
            Log::Error(fmt::format("progress is not being saved: {}", error.what()));
            if (m_onFailure)
                RunProtected([this] { m_onFailure(*m_failure); });
        }
    }
    return !m_failure;
}

void Prefs::Set(std::string_view key, Value value)
{
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // A new entry starts as an empty string, so without isNew a first SetString("a", "") would
    // look like no change and never be saved.
    if (isNew || entry->second != value)
        m_unsavedKeys.emplace(key);
    entry->second = std::move(value);
}

} // namespace engine
