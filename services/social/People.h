#pragma once

#include "core/Context.h"

#include <cstdint>
#include <string>
#include <string_view>

// The people of the social network and the requests that wait for them.
namespace services
{

struct AppRequest
{
    std::string action; // "send", "askfor" or "turn"; empty for an invitation
    std::string objectId;
    std::string data;
};

std::int64_t AddPerson(Context& context, std::string_view name, int portrait, bool isSample);

// The person as a graph item: "id", "name", "first_name" and "picture".
engine::Json DescribePerson(Context& context, std::int64_t person);

// One request may go to several people under the same id.
std::string NewRequestId();
void DeliverRequest(Context& context, const std::string& requestId, std::int64_t sender, std::int64_t recipient,
                    const AppRequest& request);

} // namespace services
