#pragma once

#include "data/records/AccountRecord.h"

#include <cstdint>

// Who the account is: to this device, to the game server and to the social network.
class AccountBaseInfo final : public AccountRecord
{
public:
    enum class AccountType
    {
        Facebook,
        Guest,
        Local
    };

    AccountBaseInfo();

    AccountType mAccountType() const;

    // The game server's number for the player, 0 until the first login. As text it names the account's saved entries.
    std::int64_t Uid() const { return m_fields.uid; }
    void SetUid(std::int64_t uid) { m_fields.uid = uid; }
    std::string UidString() const { return std::to_string(Uid()); }

    const std::string& GUID() const { return m_fields.guid; }
    void SetGUID(std::string value) { m_fields.guid = std::move(value); }
    const std::string& PrefVersion() const { return m_fields.prefVersion; }
    void SetPrefVersion(std::string value) { m_fields.prefVersion = std::move(value); }
    const std::string& FacebookId() const { return m_fields.facebookId; }
    void SetFacebookId(std::string value) { m_fields.facebookId = std::move(value); }
    const std::string& TokenString() const { return m_fields.tokenString; }
    void SetTokenString(std::string value) { m_fields.tokenString = std::move(value); }
    const std::string& PictureUrl() const { return m_fields.pictureUrl; }
    void SetPictureUrl(std::string value) { m_fields.pictureUrl = std::move(value); }
    const std::string& Name() const { return m_fields.name; }
    void SetName(std::string value) { m_fields.name = std::move(value); }
    const std::string& FirstName() const { return m_fields.firstName; }
    void SetFirstName(std::string value) { m_fields.firstName = std::move(value); }
    const std::string& ConversionData() const { return m_fields.conversionData; }
    void SetConversionData(std::string value) { m_fields.conversionData = std::move(value); }

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    struct Fields
    {
        std::string guid;
        std::string prefVersion; // the version of the game that created the account
        std::int64_t uid = 0;
        std::string facebookId;
        std::string tokenString;
        std::string pictureUrl;
        std::string name;
        std::string firstName;
        std::string conversionData;
    };

    void Merge(const engine::Json& json) override;

    Fields m_fields;
};
