/*
 * Stores the social network's people and the requests addressed to them, and describes a person in
 * the form that graph queries return.
 */
#include "social/People.h"

#include "engine/formats/Crypto.h"
#include "files/Files.h"

using engine::Json;

namespace services
{
namespace
{

// Keeps these ids plainly apart from the user centre's.
constexpr std::int64_t kFirstPersonId = 700'001;
// Written as hex, this makes an id of 16 digits.
constexpr std::size_t kRequestIdBytes = 8;

} // namespace

std::int64_t AddPerson(Context& context, std::string_view name, int portrait, bool isSample)
{
    // The new id is one above the highest. In an empty table max(id) is null, and null plus 1 is
    // still null, so ifnull supplies 700001.
    return context.database.Insert("INSERT INTO people VALUES ((SELECT ifnull(max(id) + 1, ?) FROM people), ?, ?, ?)",
                                   {kFirstPersonId, name, portrait, isSample ? 1 : 0});
}

Json DescribePerson(Context& context, std::int64_t person)
{
    // The id must belong to someone: value() throws when no row was found.
    const Row row = context.database.First("SELECT name, portrait FROM people WHERE id = ?", {person}).value();
    const std::string name = row.Text(0);
    const Json picture = Json::Object({{"url", PortraitUrl(context, row.Integer(1))}});
    // The first name ends at the first space, so "Marlo (sample)" gives "Marlo". Without a space,
    // find returns npos and substr takes the whole name.
    return Json::Object({{"id", std::to_string(person)},
                         {"name", name},
                         {"first_name", name.substr(0, name.find(' '))},
                         {"picture", Json::Object({{"data", picture}})}});
}

std::string NewRequestId()
{
    return engine::Crypto::ToHex(engine::Crypto::RandomBytes(kRequestIdBytes));
}

void DeliverRequest(Context& context, const std::string& requestId, std::int64_t sender, std::int64_t recipient,
                    const AppRequest& request)
{
    // A row that clashes with a stored one is dropped without an error.
    context.database.Execute("INSERT OR IGNORE INTO app_requests VALUES (?, ?, ?, ?, ?, ?)",
                             {requestId, recipient, sender, request.action, request.objectId, request.data});
}

} // namespace services
