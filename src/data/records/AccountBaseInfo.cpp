/*
 * Keeps who the account is as one JSON entry in the preference store, filed under the uid as text.
 * Load takes the uid from the entry's name first, then replaces all the fields at once from the
 * entry itself. Merge takes nothing but the GUID from the server's player object.
 */
#include "data/records/AccountBaseInfo.h"

#include "data/save/PrefStoreExtend.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"
#include "shell/Config.h"

using engine::Json;

namespace
{

constexpr std::string_view kEntry = "AccountBaseInfo";

} // namespace

// The uid stays 0 and the Facebook id empty, so a new account counts as Local.
AccountBaseInfo::AccountBaseInfo()
    : m_fields{.guid = engine::Crypto::NewGuid(), .prefVersion = std::string(Config::APP_VERSION)}
{}

AccountBaseInfo::AccountType AccountBaseInfo::mAccountType() const
{
    // The Facebook id is asked first, so an account that has both it and a uid is a Facebook one.
    if (!FacebookId().empty())
        return AccountType::Facebook;
    return Uid() != 0 ? AccountType::Guest : AccountType::Local;
}

void AccountBaseInfo::Save(const std::string& uidString) const
{
    const Json saved = Json::Object({{"GUID", GUID()},
                                     {"PrefVersion", PrefVersion()},
                                     {"Uid", Uid()},
                                     {"FacebookId", FacebookId()},
                                     {"TokenString", TokenString()},
                                     {"PictureUrl", PictureUrl()},
                                     {"Name", Name()},
                                     {"FirstName", FirstName()},
                                     {"ConversionData", ConversionData()}});
    PrefStoreExtend::SaveToKey(uidString, kEntry, saved.Dump());
}

void AccountBaseInfo::Load(const std::string& uidString)
{
    // Should this entry be damaged, the other records must still be saved where they were found.
    SetUid(engine::ParseLong(uidString).value_or(0));

    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        // The new Fields are complete before they are assigned, so a read that throws leaves the
        // old ones, with the uid set above. A missing GUID or ConversionData keeps its present
        // value.
        m_fields = Fields{.guid = saved.TryString("GUID").value_or(GUID()),
                          .prefVersion = saved["PrefVersion"].AsString(),
                          .uid = saved["Uid"].AsLong(),
                          .facebookId = saved["FacebookId"].AsString(),
                          .tokenString = saved["TokenString"].AsString(),
                          .pictureUrl = saved["PictureUrl"].AsString(),
                          .name = saved["Name"].AsString(),
                          .firstName = saved["FirstName"].AsString(),
                          .conversionData = saved.TryString("ConversionData").value_or(ConversionData())};
    });
}

void AccountBaseInfo::Merge(const Json& json)
{
    if (const Json* guid = json.Find("GUID"))
        SetGUID(guid->AsString());
}
