/*
 * Produces log text by rebuilding a message's JSON tree without the members whose names are in a
 * fixed list.
 */
#include "online/net/Credentials.h"

#include <algorithm>
#include <array>

using engine::Json;

namespace Credentials
{
namespace
{

// A store's receipt, and the order result that repeats it, redeem a purchase for whoever presents them.
constexpr std::array<std::string_view, 11> kFieldNames = {"pwd", "pwd2",   "oldPwd",  "newPwd",      "newPwd2",  "csk",
                                                          "sk",  "ticket", "receipt", "result_data", "signature"};

// Returns a new tree and leaves the message itself as it was. {"uid":7,"user":{"pwd":"x","age":3}}
// becomes {"uid":7,"user":{"age":3}}.
Json WithoutCredentials(const Json& value)
{
    if (value.IsArray())
    {
        Json items = Json::Array();
        for (const Json& item : value.Items())
            items.Add(WithoutCredentials(item));
        return items;
    }
    if (!value.IsObject())
        return value;

    Json members = Json::Object();
    for (const Json::Member& member : value.Members())
    {
        // A listed member goes with everything beneath it.
        if (!IsCredential(member.key))
            members.Set(member.key, WithoutCredentials(member.value));
    }
    return members;
}

} // namespace

bool IsCredential(std::string_view fieldName)
{
    // Names must match exactly, case included, so each new secret field needs its own entry.
    return std::find(kFieldNames.begin(), kFieldNames.end(), fieldName) != kFieldNames.end();
}

std::string TextForLog(const Json& message)
{
    return WithoutCredentials(message).Dump();
}

} // namespace Credentials
