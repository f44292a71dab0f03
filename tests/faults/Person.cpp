/*
 * Each action here is a form posted to the social network, and a reply that is missing, not a 200,
 * not JSON or marked with "error" becomes an exception. Logging in comes first, since the token it
 * yields goes into the later forms. Reading and deleting requests share the "graph" endpoint,
 * where the form's "method" field tells them apart.
 */
#include "faults/Person.h"

#include "engine/formats/Json.h"

#include <httplib.h>

#include <stdexcept>

using engine::Json;

namespace
{

Json Post(httplib::Client& client, const std::string& endpoint, const httplib::Params& form)
{
    const httplib::Result result = client.Post("/social/" + endpoint, form);
    if (!result || result->status != 200)
        throw std::runtime_error("the social network did not answer " + endpoint);
    const std::optional<Json> reply = Json::Parse(result->body);
    if (!reply || reply->Has("error"))
        throw std::runtime_error("the social network refused " + endpoint + ": " + result->body);
    return *reply;
}

} // namespace

// The client wants no path, so the address is cut at the first slash behind the "//"; without such
// a slash it stays whole.
Person::Person(const std::string& servicesUrl, const std::string& name)
    : m_client(
          std::make_unique<httplib::Client>(servicesUrl.substr(0, servicesUrl.find('/', servicesUrl.find("//") + 2))))
{
    const Json login = Post(*m_client, "login", {{"name", name}});
    m_id = login["user_id"].AsString();
    m_token = login["access_token"].AsString();
}

// Defined here because the header only declares httplib::Client, and unique_ptr needs the complete
// type to delete it.
Person::~Person() = default;

void Person::Send(const std::string& action, const std::string& objectId, const std::string& recipientId)
{
    Post(*m_client, "apprequests",
         {{"access_token", m_token}, {"action_type", action}, {"object_id", objectId}, {"to", recipientId}});
}

std::vector<Person::Request> Person::Waiting() const
{
    const Json reply =
        Post(*m_client, "graph", {{"access_token", m_token}, {"method", "GET"}, {"path", "me/apprequests"}});
    std::vector<Request> requests;
    for (const Json& item : reply["data"].Items())
    {
        // A request may come without an object; its id and sender are read as if present.
        const Json* object = item.Find("object");
        requests.push_back({.id = item["id"].AsString(),
                            .senderId = item["from"]["id"].AsString(),
                            .action = item.TryString("action_type").value_or(""),
                            .objectId = object ? (*object)["id"].AsString() : "",
                            .data = item.TryString("data").value_or("")});
    }
    return requests;
}

void Person::Delete(const std::string& requestId) const
{
    Post(*m_client, "graph", {{"access_token", m_token}, {"method", "DELETE"}, {"path", requestId}});
}
