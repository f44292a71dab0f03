#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel
{

// Every host, id, key and salt. They start as those of config/settings.json, which is compiled in.
class Settings : public engine::Service<Settings>
{
public:
    Settings();

    // Replaces the members that the file or the object names. A bad one changes nothing and throws
    // std::runtime_error with a message for the player.
    void OverrideFromFile(const std::filesystem::path& file);
    void Override(const engine::Json& members);

    // Asking for a setting that does not exist is a mistake of the program, and throws.
    const std::string& Text(std::string_view name) const { return m_values[name].AsString(); }
    // The bytes of a setting written in hexadecimal.
    std::string Bytes(std::string_view name) const;
    const engine::Json& All() const { return m_values; }

private:
    void Check(const std::string& name, const engine::Json& value) const;

    engine::Json m_values;
};

} // namespace Vantrel
