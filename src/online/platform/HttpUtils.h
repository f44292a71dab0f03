#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "engine/formats/Url.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
struct HttpResponse;
}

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

    static constexpr int kSuccess = 0;
    static constexpr int kNetworkError = -1; // no answer, or one that makes no sense

    // Sets the fields that open every request.
    static void FillCommonParameters(engine::Json& request);
    void Request(const std::string& url, const engine::Json& request, ResponseHandler handler);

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
    static void OnResponse(const engine::HttpResponse* response, const ResponseHandler& handler);
};

} // namespace OstCommon
