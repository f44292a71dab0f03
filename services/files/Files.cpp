/*
 * Serves the help page, portraits, data packs and the update's configuration by name, and builds
 * the addresses under which other code announces them. ServeFile and the address functions share
 * the name constants, so a change to one constant moves both sides together. The configuration is
 * read and completed on each request, and DescribeDataUpdate digests that same completed form.
 */
#include "files/Files.h"

#include "core/ReadFile.h"
#include "engine/formats/Crypto.h"

#include <fmt/format.h>

using engine::Json;

namespace services
{
namespace
{

constexpr std::string_view kHelp = "help";
constexpr std::string_view kPortraits = "portraits/";
constexpr std::string_view kPacks = "packs/";
constexpr std::string_view kConfiguration = "rc.json";

// Nothing is put between the address and "files/", so the address has to end with a slash.
std::string FileUrl(const Context& context, std::string_view name)
{
    return fmt::format("{}files/{}", context.address, name);
}

// The publisher cannot know the address that the packs will be served from, so it is filled in here.
std::optional<Json> ReadConfiguration(const Context& context)
{
    // A missing file, broken text and a document that is not an object all count as no published
    // update: ServeFile then answers not found and DescribeDataUpdate gives nothing.
    auto configuration = Json::Parse(ReadFile(context.resourcesDir / kConfiguration).value_or(""));
    if (!configuration || !configuration->IsObject())
        return std::nullopt;
    return configuration->Set("uh", FileUrl(context, kPacks));
}

HttpResponse ServeFrom(const std::filesystem::path& folder, std::string_view name, const char* contentType)
{
    // A name with a slash, backslash or zero character is refused before it is joined to the
    // folder. The length 3 is given because the zero would otherwise end the literal early.
    const bool isPlainName = name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    auto bytes = isPlainName ? ReadFile(folder / name) : std::nullopt;
    return bytes ? HttpResponse{.contentType = contentType, .body = std::move(*bytes)} : HttpResponse::NotFound();
}

} // namespace

HttpResponse ServeFile(Context& context, std::string_view name, const std::string&)
{
    // The content build makes the page, and the game shows the same file when it has no services.
    if (name == kHelp)
        return ServeFrom(context.contentDir / "Help", "index.html", "text/html; charset=utf-8");
    if (name.starts_with(kPortraits))
        return ServeFrom(context.contentDir / "Services/Portraits", name.substr(kPortraits.size()), "image/png");
    if (name.starts_with(kPacks))
        return ServeFrom(context.resourcesDir, name.substr(kPacks.size()), "application/octet-stream");
    if (const auto configuration = name == kConfiguration ? ReadConfiguration(context) : std::nullopt)
        return HttpResponse::FromJson(*configuration);
    return HttpResponse::NotFound();
}

std::string HelpUrl(const Context& context)
{
    return FileUrl(context, kHelp);
}

// Portrait 7 becomes "files/portraits/portrait7.png", and ServeFile takes the part after
// "portraits/" as the file name.
std::string PortraitUrl(const Context& context, std::int64_t portrait)
{
    return FileUrl(context, fmt::format("{}portrait{}.png", kPortraits, portrait));
}

std::optional<Json> DescribeDataUpdate(const Context& context)
{
    const auto configuration = ReadConfiguration(context);
    if (!configuration)
        return std::nullopt;

    // Digested after the pack address is filled in, because ServeFile hands out that form and not
    // the file on disk.
    const std::string digest = engine::Crypto::Md5Hex(configuration->Dump() + context.settings.resourceSalt);
    Json entry = Json::Object({{"url", FileUrl(context, kConfiguration)}, {"md5", digest}});
    for (const char* version : {"forceVersion", "alertVersion"})
    {
        // A version that the configuration lacks is left out of the entry rather than sent as 0.
        if (const auto number = configuration->TryInt(version))
            entry.Set(version, *number);
    }
    return entry;
}

} // namespace services
