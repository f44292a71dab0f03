#pragma once

#include "core/Database.h"
#include "core/Settings.h"
#include "core/Tables.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace services
{

inline constexpr const char* kResourcesFolder = "resources";

// What every service works with. One request at a time has the use of it.
struct Context
{
    Database database;
    Settings settings;
    Tables tables;
    std::filesystem::path contentDir;
    std::filesystem::path resourcesDir;
    std::function<std::int64_t()> now; // milliseconds since 1970
    std::string address;               // ends in "/"
};

// Any service's code for a failure.
struct ErrorCode
{
    template <class Enum>
    ErrorCode(Enum code) : value(static_cast<int>(code))
    {}

    int value;
};

// Thrown to turn a request down. Nothing that the request has done so far is kept.
class Refusal : public std::runtime_error
{
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), m_code(code.value) {}

    int Code() const { return m_code; }

private:
    int m_code;
};

struct Outcome
{
    int code = 0; // 0 for success
    std::string message;
    engine::Json data;
};

// Does one request's work, all of it or none. A member of the request that is missing or of the wrong kind ends in
// the first code, any other mishap in the second.
Outcome Attempt(Context& context, ErrorCode badRequest, ErrorCode internalError,
                const std::function<engine::Json()>& work);

// Null when the table of operations has none of that name.
template <class Operations>
auto FindByName(const Operations& operations, std::string_view name) -> decltype(&operations[0])
{
    for (const auto& operation : operations)
    {
        if (operation.name == name)
            return &operation;
    }
    return nullptr;
}

} // namespace services
