#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "engine/formats/Url.h"

#include <functional>
#include <string>
#include <string_view>

struct TransferResult;

namespace OstCommon
{

// The transport of the publisher's service platform: a form goes out, and a code, data and a message come back.
// Handlers may be empty. Each runs exactly once, on a later frame.
class HttpUtils : public engine::Service<HttpUtils>
{
public:
    using ResponseHandler = std::function<void(int code, const engine::Json& data, const std::string& message)>;
    using SuccessHandler = std::function<void(const engine::Json& data)>;
    using FailHandler = std::function<void(int code, const std::string& message)>;
    // Takes in the data of a successful reply; false, with nothing changed, when that is not what it should be.
    using ReplyReader = std::function<bool(const engine::Json& data)>;

    static constexpr int kSuccess = 0;
    static constexpr int kNetworkError = -1; // no answer, or one that makes no sense
    static constexpr std::string_view kBadReplyMessage = "Bad reply";

    // Sets the fields that open every request.
    static void FillCommonParameters(engine::Json& request);
    void Request(const std::string& url, const engine::Json& request, ResponseHandler handler);
    // The handler that ends a call in success or failure.
    static ResponseHandler Dispatch(ReplyReader takeReply, SuccessHandler onSuccess, FailHandler onFail);

    // The request as a query string for the log, without the values of its credentials.
    static std::string EncodeParams(const engine::Json& request);
    static void EncodeParams(const engine::Json& request, engine::FormFields& form);

    // Every character outside ASCII is hashed as "?".
    static std::string Md5Sum(std::string_view text);
    static std::string Md5SumOfBytes(std::string_view bytes);

    // Made once, and kept for the life of the installation.
    static std::string GetDeviceGUID();
    // What the servers know this device by.
    static std::string GetDeviceId();
    static std::string GetResolution();

private:
    static void OnResponse(const TransferResult& result, const ResponseHandler& handler);
};

} // namespace OstCommon
