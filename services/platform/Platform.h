#pragma once

#include "core/Context.h"
#include "core/Form.h"
#include "core/HttpServer.h"

#include <span>
#include <string>
#include <string_view>

// The publisher's platform. Its three centres take posted forms and answer {"code", "message", "data"}.
namespace services
{

enum class PlatformError
{
    BadRequest = 1,
    ReceiptRejected = 3,
    WrongDigest = 3000,
    WrongLogin = 3001,
    NameTaken = 3002,
    SocialIdTaken = 4020,
    AlreadyBound = 4021,
    TryLater = 9999 // the one code after which the game keeps a receipt
};

HttpResponse ServeOperation(std::span<const FormOperation> operations, Context& context, std::string_view name,
                            const std::string& body);

HttpResponse ServeAppCentre(Context& context, std::string_view name, const std::string& body);
HttpResponse ServeUserCentre(Context& context, std::string_view name, const std::string& body);
HttpResponse ServePayCentre(Context& context, std::string_view name, const std::string& body);

// The form's "uid", once its "sk" has proved it.
std::int64_t RequireSession(Context& context, const Form& form, PlatformError otherwise);

// Gives the pay id, or nothing when the product is not for sale. The game server opens payments too.
std::optional<std::int64_t> OpenPayment(Context& context, std::int64_t uid, const std::string& productId,
                                        bool withGift);

} // namespace services
