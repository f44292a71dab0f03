/*
 * Plays the server of the social network: it lists names for the login dialog, logs people in, and
 * handles graph queries, app requests and shared links. ServeSocialNetwork finds the handler in
 * kEndpoints and runs it under Attempt, then answers with the handler's JSON or an error object.
 * LogIn issues the access token that graph, apprequests and feed require; RequireMe turns it back
 * into the person on whose behalf they act.
 */
#include "social/SocialNetwork.h"

#include "core/Form.h"
#include "core/Keys.h"
#include "engine/formats/Strings.h"
#include "files/Files.h"
#include "social/People.h"
#include "social/SampleFriends.h"

#include <algorithm>

using engine::Json;

namespace services
{
namespace
{

enum class SocialError
{
    Internal = 1,
    BadRequest = 100,
    NotLoggedIn = 190
};

constexpr std::string_view kObjectNamespace = "tessorin_pelmuk:";
// Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, takes two
// of the 24.
constexpr std::size_t kMaxNameLength = 24;
constexpr int kMaxRequestsListed = 100;

std::int64_t RequireMe(Context& context, const Form& form)
{
    if (const auto person = FindKeyOwner(context.database, KeyKind::AccessToken, form.Text("access_token")))
        return *person;
    throw Refusal(SocialError::NotLoggedIn, "unknown access token");
}

// The first column of each row must be a person's id; the rest is looked up person by person.
Json DescribeAll(Context& context, const std::vector<Row>& people)
{
    Json items = Json::Array();
    for (const Row& person : people)
        items.Add(DescribePerson(context, person.Integer(0)));
    return Json::Object({{"data", items}});
}

// Real people first. Of the samples, only those who have never played: logging in as one answers an invitation.
Json ListPeople(Context& context, const Form&)
{
    // A sample is listed if an access token is on record for it, meaning that someone has logged
    // in as it, or if it has no game account. The NOT NULL filter is essential: accounts may have
    // no person, and NOT IN is never true against a list that contains a null, so one such account
    // would hide the samples that nobody has logged in as.
    return DescribeAll(context, context.database.Rows("SELECT id FROM people WHERE NOT is_sample "
                                                      "OR id IN (SELECT owner FROM keys WHERE kind = ?) "
                                                      "OR id NOT IN (SELECT person FROM users WHERE person NOT NULL) "
                                                      "ORDER BY is_sample, id",
                                                      {static_cast<int>(KeyKind::AccessToken)}));
}

std::int64_t AddNewcomer(Context& context, std::string_view name)
{
    // Counted before the newcomer is added, so the first one sees 0. An aggregate gives a row even
    // for an empty table, hence the dereference without a test.
    const auto others = *context.database.Integer("SELECT count(*) FROM people WHERE NOT is_sample");
    // Newcomers take the portraits after the samples' in turn, then start over. If there were 20
    // portraits, the first newcomer would get 12, the eighth 19 and the ninth 12 again.
    const int portrait = kFirstFreePortrait + static_cast<int>(others % (kPortraitCount - kFirstFreePortrait));
    const std::int64_t person = AddPerson(context, name, portrait, false);
    LeaveWelcomeRequests(context, person);
    return person;
}

// A name is all it takes: this network exists for the people who share one computer.
Json LogIn(Context& context, const Form& form)
{
    const std::string_view name = engine::Trim(form.Text("name"));
    // The byte has to be unsigned: where char is signed, the bytes of characters beyond ASCII are
    // negative and would count as controls.
    const bool hasControls = std::any_of(name.begin(), name.end(), [](unsigned char byte) { return byte < ' '; });
    // A name over the limit differs from its own first 24 units, so it is refused, not shortened.
    if (name.empty() || hasControls || engine::FirstUtf16Units(name, kMaxNameLength) != name)
        throw Refusal(SocialError::BadRequest, "that name cannot be used");

    // Samples are in this table too, so "Wren (sample)" logs in as that sample. Only an unknown
    // name leads to AddNewcomer, which is why the welcome requests are not left again at later
    // logins.
    const auto known = context.database.Integer("SELECT id FROM people WHERE name = ?", {name});
    const std::int64_t person = known ? *known : AddNewcomer(context, name);
    return Json::Object({{"user_id", std::to_string(person)},
                         {"access_token", IssueKey(context.database, KeyKind::AccessToken, person)}});
}

// Everyone is a friend of everyone else; those with a game account are the ones who play.
Json ListFriends(Context& context, std::int64_t me, bool whoPlay)
{
    // EXISTS yields 1 or 0 and is compared with whoPlay, so one query serves both lists. They
    // never overlap, and together they hold everyone but the caller.
    return DescribeAll(context, context.database.Rows("SELECT id FROM people WHERE id != ? AND "
                                                      "EXISTS (SELECT 1 FROM users WHERE person = id) = ? ORDER BY id",
                                                      {me, whoPlay ? 1 : 0}));
}

// Relies on the column order of ListRequests: id, sender, action, object, data. An empty action or
// data is left out of the answer, and so is an object of no known kind.
Json DescribeRequest(Context& context, const Row& row)
{
    Json request = Json::Object({{"id", row.Text(0)}, {"from", DescribePerson(context, row.Integer(1))}});
    if (!row.Text(2).empty())
        request.Set("action_type", row.Text(2));
    if (const auto kind = context.tables.SocialObjectKind(row.Text(3)))
        request.Set("object", Json::Object({{"id", row.Text(3)}, {"type", std::string(kObjectNamespace) + *kind}}));
    if (!row.Text(4).empty())
        request.Set("data", row.Text(4));
    return request;
}

Json ListRequests(Context& context, std::int64_t me)
{
    Json requests = Json::Array();
    // Several recipients can share a request id, so the id given out has the recipient added:
    // request "ab12" to 700003 is listed as "ab12_700003". DeleteRequest puts the same text
    // together to find the row, so the two must change together.
    for (const Row& row : context.database.Rows("SELECT request || '_' || recipient, sender, action, object, data "
                                                "FROM app_requests WHERE recipient = ? ORDER BY rowid LIMIT ?",
                                                {me, kMaxRequestsListed}))
        requests.Add(DescribeRequest(context, row));
    return Json::Object({{"data", requests}});
}

Json DeleteRequest(Context& context, std::int64_t me, std::string_view id)
{
    // The first condition limits the deletion to requests that wait for the caller. An id that
    // matches nothing is answered with a false "success", not with an error.
    const bool wasThere = context.database.Execute(
        "DELETE FROM app_requests WHERE recipient = ? AND request || '_' || recipient = ?", {me, id});
    return Json::Object({{"success", wasThere}});
}

Json QueryGraph(Context& context, const Form& form)
{
    const std::int64_t me = RequireMe(context, form);
    // Drops a query string, so "me/friends?limit=5" is handled as "me/friends".
    const std::string path = engine::Split(form.Text("path"), '?').front();

    // Has to come before the paths are compared, because here the path is the id of a request. Any
    // other method is treated as a query.
    if (form.Text("method") == "DELETE")
        return DeleteRequest(context, me, path);
    if (path == "me")
        return DescribePerson(context, me);
    if (path == "me/friends" || path == "me/invitable_friends")
        return ListFriends(context, me, path == "me/friends");
    if (path == "me/apprequests")
        return ListRequests(context, me);
    throw Refusal(SocialError::BadRequest, "unknown path");
}

// Sending or asking needs an object that the tables know, while a turn or an invitation must come
// without one. Any other action is malformed.
bool IsWellFormed(Context& context, const AppRequest& request)
{
    if (request.action == "send" || request.action == "askfor")
        return context.tables.SocialObjectKind(request.objectId).has_value();
    return (request.action.empty() || request.action == "turn") && request.objectId.empty();
}

Json SendRequest(Context& context, const Form& form)
{
    const std::int64_t me = RequireMe(context, form);
    const AppRequest request{form.TextOrEmpty("action_type"), form.TextOrEmpty("object_id"), form.TextOrEmpty("data")};
    const auto recipients = SplitList(form.Text("to"));
    if (recipients.empty() || !IsWellFormed(context, request))
        throw Refusal(SocialError::BadRequest, "malformed request");

    const std::string requestId = NewRequestId();
    for (const std::string& id : recipients)
    {
        // Finds nothing for an unknown id or for the sender's own, so the one test below covers
        // both.
        const auto recipient = context.database.Integer("SELECT id FROM people WHERE id = ? AND id != ?", {id, me});
        if (!recipient)
            throw Refusal(SocialError::BadRequest, "not a friend");
        DeliverRequest(context, requestId, me, *recipient, request);
    }
    return Json::Object({{"request", requestId}});
}

Json ShareLink(Context& context, const Form& form)
{
    // The arguments are evaluated before Insert is called, so an unknown token throws before a
    // post is stored.
    const std::int64_t post =
        context.database.Insert("INSERT INTO posts (person, link, title) VALUES (?, ?, ?)",
                                {RequireMe(context, form), form.Text("link"), form.Text("title")});
    return Json::Object({{"id", std::to_string(post)}});
}

constexpr FormOperation kEndpoints[] = {
    {"people", ListPeople}, {"login", LogIn}, {"graph", QueryGraph}, {"apprequests", SendRequest}, {"feed", ShareLink},
};

} // namespace

HttpResponse ServeSocialNetwork(Context& context, std::string_view name, const std::string& body)
{
    const FormOperation* endpoint = FindByName(kEndpoints, name);
    if (!endpoint)
        return HttpResponse::NotFound();

    // The form is parsed inside the lambda, so that a body which cannot be read is handled by
    // Attempt just like a failure in the handler.
    const Outcome outcome = Attempt(context, SocialError::BadRequest, SocialError::Internal, [&] {
        // Here rather than at start-up, which most runs never need to pay for.
        AddSampleFriends(context);
        return endpoint->run(context, Form(body));
    });
    if (outcome.code == 0)
        return HttpResponse::FromJson(outcome.data);
    return HttpResponse::FromJson(
        Json::Object({{"error", Json::Object({{"code", outcome.code}, {"message", outcome.message}})}}));
}

} // namespace services
