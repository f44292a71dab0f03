/*
 * Holds the settings as one JSON object, filled from the compiled-in defaults and then overridden
 * by a file or an object. Both routes go through Override, which checks members against the
 * current values before storing them.
 */
#include "framework/Settings.h"

#include "DefaultSettings.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

using engine::Json;

namespace Vantrel
{
namespace
{
constexpr std::pair<std::string_view, std::size_t> kByteCounts[] = {{"saveKey", engine::Crypto::kAesKeySize},
                                                                    {"saveVector", engine::Crypto::kAesBlockSize}};
}

Settings::Settings()
{
    const std::optional<Json> defaults = Json::Parse(kDefaultSettings);
    if (!defaults)
        throw std::runtime_error("the game was built with a config/settings.json that is not valid JSON");
    // m_values is still empty here, so the defaults set the kind of value that later overrides
    // must match.
    Override(*defaults);
}

void Settings::OverrideFromFile(const std::filesystem::path& file)
{
    try
    {
        // The runtime errors of this block, Override's included, are caught below and thrown again
        // with the file's name in front.
        const std::optional<std::string> text = engine::ReadFile(file);
        if (!text)
            throw std::runtime_error("it cannot be read");
        const std::optional<Json> members = Json::Parse(*text);
        if (!members)
            throw std::runtime_error("it is not valid JSON");
        Override(*members);
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(fmt::format("bad settings file {}: {}", file.string(), error.what()));
    }
}

void Settings::Override(const Json& members)
{
    // Two passes on purpose: in a single one, a bad third member would throw after two had already
    // been stored.
    for (const auto& [name, value] : members.Members())
        Check(name, value);
    for (const auto& [name, value] : members.Members())
        m_values.Set(name, value);
}

std::string Settings::Bytes(std::string_view name) const
{
    return engine::Crypto::FromHex(Text(name)).value();
}

// A name the game does not know is let through: the local services read the same file.
void Settings::Check(const std::string& name, const Json& value) const
{
    const Json* current = m_values.Find(name);
    // A default of 1.5 accepts 2, because any number may replace a double.
    if (current && current->GetKind() != value.GetKind() && !(current->IsDouble() && value.IsNumber()))
        throw std::runtime_error(fmt::format("\"{}\" has the wrong kind of value", name));

    // Text that is not hexadecimal counts as zero bytes, so it fails the same size test as text of
    // the wrong length.
    for (const auto& [hexName, byteCount] : kByteCounts)
        if (name == hexName && engine::Crypto::FromHex(value.AsString()).value_or("").size() != byteCount)
            throw std::runtime_error(fmt::format("\"{}\" must be {} hexadecimal digits", name, 2 * byteCount));
}

} // namespace Vantrel
