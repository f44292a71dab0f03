/*
 * Opens accounts and logs players in by device, by name and password, by ticket or by their
 * identity on the social network. ServeUserCentre hands kOperations to ServeOperation, which finds
 * the handler for the operation's name. A handler first establishes which account the form speaks
 * for and throws a Refusal when it cannot. Except for ModifyPassword, the handlers then finish in
 * LogIn, whose session key and ticket the client uses from then on.
 */
#include "core/Keys.h"
#include "engine/formats/Crypto.h"
#include "platform/Platform.h"

#include <fmt/format.h>

using engine::Json;

namespace services
{
namespace
{

// The one "type" that RequirePerson accepts.
constexpr int kSocialNetworkUserType = 3;

// Proves nothing itself: callers must have established the uid, since whoever receives this answer
// holds keys to the account. The ticket can be traded for a new pair through TicketLogin.
Json LogIn(Context& context, std::int64_t uid)
{
    return Json::Object({{"uid", uid},
                         {"sk", IssueKey(context.database, KeyKind::Session, uid)},
                         {"ticket", IssueKey(context.database, KeyKind::Ticket, uid)}});
}

// Takes the result of a lookup as it is, so that a search without a match becomes WrongLogin in
// one place.
Json LogInOrRefuse(Context& context, std::optional<std::int64_t> uid)
{
    if (!uid)
        throw Refusal(PlatformError::WrongLogin, "unknown user");
    return LogIn(context, *uid);
}

// Registration and guest login must both go through here, because the stored digest is compared
// with the one made from the form. A change to the hashing would shut out the guests already
// registered.
std::string DeviceOf(const Form& form)
{
    return engine::Crypto::Md5Hex(form.Text("did"));
}

Json RegisterGuest(Context& context, const Form& form)
{
    return LogIn(context, context.database.Insert("INSERT INTO users (device) VALUES (?)", {DeviceOf(form)}));
}

// A guest has no secret, and invitations give its uid away; what proves it is the device it was registered on.
Json GuestLogin(Context& context, const Form& form)
{
    return LogInOrRefuse(context, context.database.Integer("SELECT uid FROM users WHERE uid = ? AND device = ?",
                                                           {form.Integer("uid"), DeviceOf(form)}));
}

// Gives the hash, which is what gets stored. Two empty passwords are equal, so emptiness needs its
// own test.
std::string NewPassword(const std::string& password, const std::string& repeated)
{
    if (password.empty() || password != repeated)
        throw Refusal(PlatformError::BadRequest, "the passwords are empty or differ");
    return HashPassword(password);
}

std::int64_t RequirePassword(Context& context, const std::string& userName, const std::string& password)
{
    const auto user = context.database.First("SELECT uid, password FROM users WHERE user_name = ?", {userName});
    // An unknown name and a wrong password end in the same refusal. The test for the row has to
    // come first, as there is no stored hash to compare with when no user matched.
    if (!user || !IsPassword(password, user->Text(1)))
        throw Refusal(PlatformError::WrongLogin, "wrong name or password");
    return user->Integer(0);
}

Json Register(Context& context, const Form& form)
{
    const std::string& userName = form.Text("userName");
    // An empty name is refused with the same code as one that is taken.
    if (userName.empty() || context.database.First("SELECT 1 FROM users WHERE user_name = ?", {userName}))
        throw Refusal(PlatformError::NameTaken, "that name cannot be had");

    // Checked before the insert, so that passwords which differ leave no account behind.
    const std::string password = NewPassword(form.Text("pwd"), form.Text("pwd2"));
    return LogIn(context, context.database.Insert("INSERT INTO users (user_name, password, email) VALUES (?, ?, ?)",
                                                  {userName, password, form.TextOrEmpty("email")}));
}

Json PasswordLogin(Context& context, const Form& form)
{
    return LogIn(context, RequirePassword(context, form.Text("userName"), form.Text("pwd")));
}

Json TicketLogin(Context& context, const Form& form)
{
    return LogInOrRefuse(context, FindKeyOwner(context.database, KeyKind::Ticket, form.Text("ticket")));
}

Json ModifyPassword(Context& context, const Form& form)
{
    // The old password is the proof here, not a session key, and the uid it yields is the one
    // whose password and tickets change.
    const std::int64_t uid = RequirePassword(context, form.Text("userName"), form.Text("oldPwd"));
    context.database.Execute("UPDATE users SET password = ? WHERE uid = ?",
                             {NewPassword(form.Text("newPwd"), form.Text("newPwd2")), uid});
    // Tickets handed out under the old password stop working, so a device that kept one has to log
    // in with the new password.
    RevokeKeys(context.database, KeyKind::Ticket, uid);
    return Json::Object();
}

// The game digests every character outside ASCII as a question mark.
std::string ToAscii(std::string_view text)
{
    // In UTF-8 a character beyond ASCII is a lead byte from 0xC0 up, followed by continuation
    // bytes from 0x80 to 0xBF. Only the lead byte writes a mark and the others are dropped, so
    // "é", the bytes C3 A9, becomes a single "?" and not two.
    constexpr unsigned char kFirstNonAscii = 0x80;
    constexpr unsigned char kFirstLeadByte = 0xC0;

    std::string ascii;
    for (const unsigned char byte : text)
    {
        if (byte < kFirstNonAscii)
            ascii += static_cast<char>(byte);
        else if (byte >= kFirstLeadByte)
            ascii += '?';
    }
    return ascii;
}

// The person on the social network whom the form speaks for.
std::int64_t RequirePerson(Context& context, const Form& form)
{
    // The order of the fields, the "@" between them and the salt at the end are all part of the
    // digest. The client has to build the same text, or each login through the social network
    // fails with WrongDigest.
    const std::string digested = fmt::format("{}@{}@{}@{}@{}", form.Text("cuid"), form.Text("nickName"),
                                             form.Text("csk"), form.Text("type"), context.settings.verifySalt);
    if (form.Text("verify") != engine::Crypto::Md5Hex(ToAscii(digested)))
        throw Refusal(PlatformError::WrongDigest, "wrong digest");

    // The digest covers the form's fields; this ties the token to the person it names. The ids are
    // compared as text, so "0700001" does not pass for 700001.
    const auto person = FindKeyOwner(context.database, KeyKind::AccessToken, form.Text("csk"));
    if (form.Integer("type") != kSocialNetworkUserType || !person || std::to_string(*person) != form.Text("cuid"))
        throw Refusal(PlatformError::WrongLogin, "the social network does not know that login");
    return *person;
}

std::optional<std::int64_t> FindUserOf(Context& context, std::int64_t person)
{
    return context.database.Integer("SELECT uid FROM users WHERE person = ?", {person});
}

Json ConnectLogin(Context& context, const Form& form)
{
    const std::int64_t person = RequirePerson(context, form);
    // An insert that clashes with an existing account is skipped without an error. First and later
    // logins therefore take the same path, and the lookup below finds the uid either way.
    context.database.Execute("INSERT OR IGNORE INTO users (person) VALUES (?)", {person});
    return LogInOrRefuse(context, FindUserOf(context, person));
}

Json BindConnect(Context& context, const Form& form)
{
    const std::int64_t person = RequirePerson(context, form);
    const std::int64_t uid = RequireSession(context, form, PlatformError::WrongLogin);

    // A person without an account falls back to uid and passes, as does one already bound to this
    // account. Only a different account is refused.
    if (FindUserOf(context, person).value_or(uid) != uid)
        throw Refusal(PlatformError::SocialIdTaken, "that person already has an account");
    // The condition admits an account without a person, or one bound to this same person, so that
    // repeating a binding succeeds. If the account belongs to 700001 and the form speaks for
    // 700002, no row matches and the refusal follows.
    if (!context.database.Execute("UPDATE users SET person = ?1 WHERE uid = ?2 AND ifnull(person, ?1) = ?1",
                                  {person, uid}))
        throw Refusal(PlatformError::AlreadyBound, "this account belongs to someone else");
    return LogIn(context, uid);
}

constexpr FormOperation kOperations[] = {
    {"v2/user/register_guest", RegisterGuest}, {"v2/user/guest_login", GuestLogin},
    {"v3/user/register_nomail", Register},     {"v2/user/login", PasswordLogin},
    {"v2/user/ticket_login", TicketLogin},     {"v1/user/modify_password", ModifyPassword},
    {"v1/user/connect_login", ConnectLogin},   {"v1/user/bind_connect", BindConnect},
};

} // namespace

HttpResponse ServeUserCentre(Context& context, std::string_view name, const std::string& body)
{
    return ServeOperation(kOperations, context, name, body);
}

} // namespace services
