/*
 * Maintains the register of accounts by server environment and stores it as one JSON entry, with
 * the current account's key repeated in a spare entry. Load reads the register or falls back on
 * the spare, then FollowEnvironment matches the current account to the environment in force. An
 * account set while the environment is unknown is held in m_defaultAccountKey alone until a later
 * call finds one.
 */
#include "data/save/CommonInformation.h"

#include "data/RecordHooks.h"
#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreWarpper.h"

using engine::Json;

namespace
{

constexpr std::string_view kDefaultAccountKey = "DefaultAccountKey";

// A second entry that names the current account, so that a damaged register does not cost the player their progress.
constexpr std::string_view kSpareEntry = "LastAccountKey";

std::string CurrentEnvironment()
{
    return RecordHooks::Instance().serverEnvironment();
}

} // namespace

void CommonInformation::SetDefaultAccountKey(std::string accountKey)
{
    m_defaultAccountKey = std::move(accountKey);
    if (const std::string environment = CurrentEnvironment(); !environment.empty())
    {
        m_defaultEnvironment = environment;
        AddAccount(environment, m_defaultAccountKey);
    }
}

void CommonInformation::AddAccount(const std::string& environmentKey, const std::string& accountKey)
{
    // Adding an account also makes it the environment's default. The account's own key is what
    // HaveAccount looks for; its value 0 is not read here. After adding "u1" the environment holds
    // {"DefaultAccountKey": "u1", "u1": 0}.
    m_environmentInfo.Edit(environmentKey).Set(kDefaultAccountKey, accountKey).Set(accountKey, 0);
}

bool CommonInformation::HaveAccount(const std::string& environmentKey, const std::string& accountKey) const
{
    const Json* accounts = m_environmentInfo.Find(environmentKey);
    return accounts && accounts->Has(accountKey);
}

std::string CommonInformation::GetDefaultAccountKey(const std::string& environmentKey) const
{
    const Json* accounts = m_environmentInfo.Find(environmentKey);
    // Empty when the environment is unknown or names no default.
    return accounts ? accounts->TryString(kDefaultAccountKey).value_or("") : "";
}

void CommonInformation::Save() const
{
    const Json saved = Json::Object({{"EnvironmentInfo", m_environmentInfo},
                                     {"DefaultEnvironment", m_defaultEnvironment},
                                     {"DefaultAccountKey", m_defaultAccountKey},
                                     {"FacebookId", m_facebookId},
                                     {"FacebookToken", m_facebookToken}});
    // The empty uid marks entries that belong to the device, not to one account.
    PrefStoreExtend::SaveToKey("", KeyPrefs, saved.Dump());
    PrefStoreExtend::SaveToKey("", kSpareEntry, m_defaultAccountKey);
    PrefStoreWarpper::Save();
}

void CommonInformation::Load()
{
    // After a fallback on a fresh object the environment's name is still empty, so
    // FollowEnvironment can register the spare key under the current environment and write the
    // register again.
    if (!PrefStoreExtend::ReadJsonEntry("", KeyPrefs, [this](const Json& saved) { Read(saved); }))
        m_defaultAccountKey = PrefStoreExtend::LoadFromKey("", kSpareEntry).value_or(m_defaultAccountKey);
    FollowEnvironment();
}

void CommonInformation::Read(const Json& saved)
{
    // Everything is read into a copy: an error halfway leaves the register untouched, and
    // ReadEntry catches it and keeps the damaged text aside.
    CommonInformation read = *this;
    if (const Json* environments = saved.Find("EnvironmentInfo"))
    {
        // The other methods look up and set keys inside each environment, so anything but an
        // object is refused here.
        for (const auto& [environment, accounts] : environments->Members())
        {
            if (!accounts.IsObject())
                throw engine::JsonError("an environment has no accounts");
        }
        read.m_environmentInfo = *environments;
    }
    if (const Json* environment = saved.Find("DefaultEnvironment"))
        read.m_defaultEnvironment = environment->AsString();
    read.m_defaultAccountKey = saved[kDefaultAccountKey].AsString();
    read.m_facebookId = saved["FacebookId"].AsString();
    read.m_facebookToken = saved["FacebookToken"].AsString();
    *this = std::move(read);
}

// Each server environment has accounts of its own. One made before any environment was known joins the first.
void CommonInformation::FollowEnvironment()
{
    const std::string environment = CurrentEnvironment();
    if (environment.empty() || environment == m_defaultEnvironment)
        return;

    // Moving from environment "A" to "B" takes up B's own default account, or an empty key if B
    // has none; A's accounts stay registered.
    if (!m_defaultEnvironment.empty())
        m_defaultAccountKey = GetDefaultAccountKey(environment);
    else if (!m_defaultAccountKey.empty())
        AddAccount(environment, m_defaultAccountKey);
    else
        return;

    m_defaultEnvironment = environment;
    Save();
}
