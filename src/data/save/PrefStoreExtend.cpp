/*
 * Stores texts encrypted under digested names and reads them back, keeping aside what proves
 * damaged. Reading is layered: ReadJsonEntry parses inside ReadEntry, which gets its text from
 * LoadFromKey. Callers see a damaged entry as they see a missing one, as nullopt or false, and
 * carry on with the values they have.
 */
#include "data/save/PrefStoreExtend.h"

#include "data/save/MD5Warpper.h"
#include "data/save/PrefStoreWarpper.h"
#include "data/save/SimpleAES.h"
#include "engine/formats/Json.h"
#include "framework/Log.h"

#include <fmt/format.h>

namespace
{

// Uid and key are simply joined: "42" and "TutorialInfo" give the digest of "42TutorialInfo".
std::string EntryKey(std::string_view uidString, std::string_view key)
{
    return MD5Warpper::Encrypt(fmt::format("{}{}", uidString, key));
}

// Each different damaged text gets a numbered copy of its own, so that it can still be recovered by hand.
void KeepAside(std::string_view uidString, std::string_view key, std::string_view reason)
{
    const std::string entryKey = EntryKey(uidString, key);
    // The text as stored, still encrypted, so even one that cannot be deciphered is preserved.
    const std::string damaged = PrefStoreWarpper::GetString(entryKey);

    std::string copyKey;
    // Ends at the first number that is free or already holds this very text, so loading the same
    // damage again adds no copy.
    int number = 1;
    do
        copyKey = fmt::format("{}.damaged.{}", entryKey, number++);
    while (PrefStoreWarpper::GetString(copyKey, damaged) != damaged);

    PrefStoreWarpper::SetString(copyKey, damaged);
    PrefStoreWarpper::Save();
    GameUtils::LogError(fmt::format("The saved entry {} is damaged ({}) and was kept as {}", key, reason, copyKey));
}

} // namespace

namespace PrefStoreExtend
{

void SaveToKey(std::string_view uidString, std::string_view key, std::string_view value)
{
    // Callers finish with PrefStoreWarpper::Save, once for all the entries they have set.
    PrefStoreWarpper::SetString(EntryKey(uidString, key), SimpleAES::Instance().Encrypt(value));
}

std::optional<std::string> LoadFromKey(std::string_view uidString, std::string_view key)
{
    const std::string entryKey = EntryKey(uidString, key);
    // An absent entry is normal, as on a first start, and must not be reported as damage.
    if (!PrefStoreWarpper::HasKey(entryKey))
        return std::nullopt;

    std::optional<std::string> text = SimpleAES::Instance().Decrypt(PrefStoreWarpper::GetString(entryKey));
    if (!text)
        KeepAside(uidString, key, "it cannot be deciphered");
    return text;
}

bool ReadEntry(std::string_view uidString, std::string_view key, const std::function<void(const std::string&)>& read)
{
    const std::optional<std::string> text = LoadFromKey(uidString, key);
    if (!text || text->empty())
        return false;

    try
    {
        // What read has changed before it throws is not undone here, so a reader should fill a
        // copy first, as CommonInformation::Read does.
        read(*text);
        return true;
    }
    catch (const engine::JsonError& error)
    {
        KeepAside(uidString, key, error.what());
        return false;
    }
}

bool ReadJsonEntry(std::string_view uidString, std::string_view key,
                   const std::function<void(const engine::Json&)>& read)
{
    return ReadEntry(uidString, key, [&](const std::string& text) {
        // Thrown within the callback, a parse failure reaches ReadEntry's catch and is kept aside
        // like any malformed content.
        const std::optional<engine::Json> json = engine::Json::Parse(text);
        if (!json)
            throw engine::JsonError("it is not JSON");
        read(*json);
    });
}

} // namespace PrefStoreExtend
