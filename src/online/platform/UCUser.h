#pragma once

#include "engine/formats/Json.h"

#include <cstdint>
#include <string>

namespace OstCommon
{

// One login at the user centre: the user's id, and the key that proves the login in later calls.
class UCUser
{
public:
    static bool IsLoginReply(const engine::Json& data);

    // Takes a reply for which IsLoginReply holds.
    void SetData(const engine::Json& data);
    void UpdateSessionKey(const engine::Json& data);

    const engine::Json& Data() const { return m_data; }
    std::int64_t UID() const { return m_uid; }
    void SetUID(std::int64_t uid) { m_uid = uid; }
    const std::string& UIDString() const { return m_uidString; }
    void SetUIDString(std::string uid) { m_uidString = std::move(uid); }
    const std::string& SK() const { return m_sk; }
    void SetSK(std::string sk) { m_sk = std::move(sk); }

private:
    engine::Json m_data = engine::Json::Object({{"ticket", ""}, {"nickname", ""}});
    std::int64_t m_uid = 0;
    std::string m_uidString;
    std::string m_sk;
};

} // namespace OstCommon
