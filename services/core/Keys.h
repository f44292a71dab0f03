#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The secrets that prove who is calling. The database holds only their digests.
namespace services
{

class Database;

enum class KeyKind
{
    Session,    // a user's "sk"
    Ticket,     // a user's login ticket
    AccessToken // a person's token on the social network
};

// An owner's newest few keys stay valid together, one for each of their devices.
std::string IssueKey(Database& database, KeyKind kind, std::int64_t owner);
std::optional<std::int64_t> FindKeyOwner(Database& database, KeyKind kind, std::string_view key);
void RevokeKeys(Database& database, KeyKind kind, std::int64_t owner);

// Salted and stretched.
std::string HashPassword(std::string_view password);
bool IsPassword(std::string_view password, std::string_view hash);

} // namespace services
