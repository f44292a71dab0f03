#pragma once

#include "data/save/CommonInformation.h"
#include "data/save/LocalAccount.h"
#include "engine/core/Services.h"

#include <memory>
#include <string>

// Owns the device's register of accounts and the current account, which it loads or creates on first use.
class PrefStoreManager : public engine::Service<PrefStoreManager>
{
public:
    PrefStoreManager();

    LocalAccount& DefaultAccount() const { return *m_defaultAccount; }
    // False when the disk refuses.
    bool SaveDefaultAccount(SaveMask mask);

    CommonInformation& mCommonInformation() { return m_commonInformation; }
    void SaveCommonInformation();

    // Both make that account the current one.
    LocalAccount& CreateNewAccount();
    // Null, and nothing changes, unless the account is on this device under the current environment.
    LocalAccount* LoadAccount(std::string key);

private:
    LocalAccount& SwitchToNewAccount();
    void LoadIntoNewAccount(const std::string& key);
    void RegisterDefaultAccount();

    CommonInformation m_commonInformation;
    std::shared_ptr<LocalAccount> m_defaultAccount;
};

// Short for PrefStoreManager::Instance().DefaultAccount().
LocalAccount& CurrentAccount();
