#pragma once

#include "engine/formats/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services
{

// The fields of a posted form. Reading one that is missing or malformed throws JsonError, as with a JSON command.
class Form
{
public:
    explicit Form(std::string_view body);

    const std::string& Text(std::string_view name) const { return m_fields[name].AsString(); }
    std::string TextOrEmpty(std::string_view name) const { return m_fields.TryString(name).value_or(""); }
    std::int64_t Integer(std::string_view name) const;

private:
    engine::Json m_fields = engine::Json::Object();
};

struct Context;

// Something that a service does with a posted form. It gives the reply's data, or throws a Refusal.
struct FormOperation
{
    std::string_view name;
    engine::Json (*run)(Context& context, const Form& form);
};

// The distinct, non-empty pieces of a text joined with commas, in order.
std::vector<std::string> SplitList(std::string_view text);

} // namespace services
