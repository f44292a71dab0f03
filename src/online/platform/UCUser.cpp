#include "online/platform/UCUser.h"

using engine::Json;

namespace OstCommon
{

bool UCUser::IsLoginReply(const Json& data)
{
    return data.TryLong("uid") && data.TryString("sk");
}

void UCUser::SetData(const Json& data)
{
    m_uid = data["uid"].AsLong();
    m_uidString = std::to_string(m_uid);
    m_sk = data["sk"].AsString();
    m_data = data;
}

void UCUser::UpdateSessionKey(const Json& data)
{
    if (const Json* sk = data.Find("sk"))
        m_data.Set("sk", *sk);
}

} // namespace OstCommon
