/*
 * Holds the register in memory: the setters change only that, and Save must follow for a change to
 * last. Load may itself save, when the server environment is no longer the stored one.
 */
#pragma once

#include "engine/formats/Json.h"

#include <string>

// The device's register of accounts: which one is current in each server environment, and the remembered social login.
class CommonInformation
{
public:
    static constexpr std::string_view KeyPrefs = "CommonInformation";

    const engine::Json& EnvironmentInfo() const { return m_environmentInfo; }
    // Replaces the whole register as given. Each environment must map to an object of accounts,
    // the shape that Read insists on.
    void SetEnvironmentInfo(engine::Json info) { m_environmentInfo = std::move(info); }
    const std::string& DefaultEnvironment() const { return m_defaultEnvironment; }
    // Changes the name alone; the current account stays, unlike in FollowEnvironment.
    void SetDefaultEnvironment(std::string key) { m_defaultEnvironment = std::move(key); }
    const std::string& FacebookId() const { return m_facebookId; }
    void SetFacebookId(std::string id) { m_facebookId = std::move(id); }
    const std::string& FacebookToken() const { return m_facebookToken; }
    void SetFacebookToken(std::string token) { m_facebookToken = std::move(token); }

    const std::string& DefaultAccountKey() const { return m_defaultAccountKey; }
    // Also registers the account under the current environment, once that is known.
    void SetDefaultAccountKey(std::string accountKey);

    void AddAccount(const std::string& environmentKey, const std::string& accountKey);
    bool HaveAccount(const std::string& environmentKey, const std::string& accountKey) const;
    std::string GetDefaultAccountKey(const std::string& environmentKey) const;

    void Save() const;
    void Load();

private:
    void Read(const engine::Json& saved);
    void FollowEnvironment();

    // Environment key to an object that holds its default account's key and one member per
    // account.
    engine::Json m_environmentInfo = engine::Json::Object();
    // Empty until an account has been tied to an environment.
    std::string m_defaultEnvironment;
    std::string m_defaultAccountKey;
    std::string m_facebookId;
    std::string m_facebookToken;
};
