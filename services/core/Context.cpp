/*
 * Runs a request's work inside a database transaction and turns its result, or the exception that
 * ended it, into an Outcome.
 */
#include "core/Context.h"

#include <cstdio>

namespace services
{

Outcome Attempt(Context& context, ErrorCode badRequest, ErrorCode internalError,
                const std::function<engine::Json()>& work)
{
    try
    {
        // An exception destroys this uncommitted, so the rollback is over before a handler below
        // runs.
        Database::Transaction transaction(context.database);
        engine::Json data = work();
        transaction.Commit();
        return {.data = std::move(data)};
    }
    catch (const Refusal& refusal)
    {
        return {refusal.Code(), refusal.what()};
    }
    catch (const engine::JsonError& error)
    {
        return {badRequest.value, error.what()};
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "local services: %s\n", error.what());
        return {internalError.value, "internal error"};
    }
}

} // namespace services
