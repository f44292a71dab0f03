#pragma once

#include "core/Context.h"
#include "core/HttpServer.h"

#include <string>
#include <string_view>

namespace services
{

// The social network's side of its stand-in SDK. Every call is a posted form, answered with a JSON object that is
// {"error": {"code", "message"}} on failure:
//
//     people                                                 the names to offer in the login dialog
//     login        name                                      logs that person in, adding them when they are new
//     graph        access_token, method, path                a graph query
//     apprequests  access_token, action_type, object_id, to, data
//     feed         access_token, link, title                 shares a link
HttpResponse ServeSocialNetwork(Context& context, std::string_view name, const std::string& body);

} // namespace services
