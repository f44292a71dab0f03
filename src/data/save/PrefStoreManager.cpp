/*
 * Keeps one current account behind a shared pointer and a register that remembers its key.
 * Construction loads the register and ends with an account in place, loaded or new, so
 * DefaultAccount can dereference without a check. Creating and loading both go through
 * SwitchToNewAccount, which replaces the object, so a reference to the former account must not be
 * kept across either.
 */
#include "data/save/PrefStoreManager.h"

#include "data/RecordHooks.h"
#include "data/records/AccountBaseInfo.h"
#include "data/save/MD5Warpper.h"
#include "data/save/PrefStoreWarpper.h"
#include "framework/Log.h"
#include "missions/PlayerMissionInfo.h"
#include "shell/Config.h"

PrefStoreManager::PrefStoreManager()
{
    GameUtils::Log("PrefStoreManager create");
    if (Config::CLEAR_PREF_STORE)
        PrefStoreWarpper::DeleteAll();

    m_commonInformation.Load();
    if (m_commonInformation.DefaultAccountKey().empty())
    {
        CreateNewAccount();
        return;
    }
    LoadIntoNewAccount(m_commonInformation.DefaultAccountKey());
}

bool PrefStoreManager::SaveDefaultAccount(SaveMask mask)
{
    return m_defaultAccount->Save(mask);
}

void PrefStoreManager::SaveCommonInformation()
{
    m_commonInformation.Save();
}

LocalAccount& PrefStoreManager::CreateNewAccount()
{
    // The account is saved in full before the register names it as the default.
    SwitchToNewAccount().Save(SaveMask::All);
    RegisterDefaultAccount();
    return *m_defaultAccount;
}

LocalAccount* PrefStoreManager::LoadAccount(std::string key)
{
    // Both checks come before the switch, so a refused key leaves the current account in place.
    // The store names an account's entry by the MD5 of its key, not by the key itself.
    const bool isRegistered = m_commonInformation.HaveAccount(RecordHooks::Instance().serverEnvironment(), key);
    if (!isRegistered || !PrefStoreWarpper::HasKey(MD5Warpper::Encrypt(key)))
        return nullptr;

    LoadIntoNewAccount(key);
    RegisterDefaultAccount();
    return m_defaultAccount.get();
}

LocalAccount& PrefStoreManager::SwitchToNewAccount()
{
    // A request in flight may keep the old account alive; its missions must not count the new player's deeds.
    if (m_defaultAccount)
        m_defaultAccount->mPlayerMissionInfo().StopListening();
    m_defaultAccount = std::make_shared<LocalAccount>();
    return *m_defaultAccount;
}

void PrefStoreManager::LoadIntoNewAccount(const std::string& key)
{
    LocalAccount& account = SwitchToNewAccount();
    account.Load(key);
    // The clock may have been set back, or the device taken west, since the account was last played.
    account.LimitTimesToClock();
}

void PrefStoreManager::RegisterDefaultAccount()
{
    // The register is saved at once, so the next start picks this same account.
    m_commonInformation.SetDefaultAccountKey(m_defaultAccount->mAccountBaseInfo().UidString());
    m_commonInformation.Save();
}

LocalAccount& CurrentAccount()
{
    return PrefStoreManager::Instance().DefaultAccount();
}
