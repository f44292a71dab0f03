#pragma once

#include "engine/formats/Json.h"

#include <string>
#include <string_view>

// Keeps passwords, access tokens, login keys, tickets and store receipts out of the log.
namespace Credentials
{

bool IsCredential(std::string_view fieldName);

// The JSON text of a message without its credentials, however deep they lie.
std::string TextForLog(const engine::Json& message);

} // namespace Credentials
