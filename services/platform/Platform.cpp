/*
 * Runs the form operations of the platform services: it finds one by name, runs it and wraps its
 * outcome in JSON, and it checks logins for them.
 */
#include "platform/Platform.h"

#include "core/Keys.h"

using engine::Json;

namespace services
{

HttpResponse ServeOperation(std::span<const FormOperation> operations, Context& context, std::string_view name,
                            const std::string& body)
{
    const FormOperation* operation = FindByName(operations, name);
    if (!operation)
        return HttpResponse::NotFound();

    // The form is built inside the attempted call, so that an exception from it reaches Attempt
    // just like one from the operation.
    const Outcome outcome = Attempt(context, PlatformError::BadRequest, PlatformError::TryLater,
                                    [&] { return operation->run(context, Form(body)); });
    return HttpResponse::FromJson(
        Json::Object({{"code", outcome.code}, {"message", outcome.message}, {"data", outcome.data}}));
}

std::int64_t RequireSession(Context& context, const Form& form, PlatformError otherwise)
{
    const std::int64_t uid = form.Integer("uid");
    // The session key must belong to the very uid that the form names.
    if (FindKeyOwner(context.database, KeyKind::Session, form.Text("sk")) != uid)
        throw Refusal(otherwise, "not logged in");
    return uid;
}

} // namespace services
