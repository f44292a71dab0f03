#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Files.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string_view LanguageName(std::string_view code, std::string_view country)
{
    if (code == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [knownCode, name] : kLanguageNames)
        if (code == knownCode)
            return name;
    return "Unknown";
}

std::string_view SystemLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    return "C";
}

bool IsWebAddress(std::string_view url)
{
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}
} // namespace

Device::Device()
{
    SetLocale(SystemLocale());
}

Device::Device(const fs::path& persistentDataPath) : Device()
{
    std::error_code error;
    fs::create_directories(persistentDataPath, error);
    if (!error && access(persistentDataPath.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", persistentDataPath.string(), error.message()));
    m_persistentDataPath = fs::canonical(persistentDataPath);
}

Device::~Device()
{
    std::error_code ignored;
    if (m_ownsDataFolder)
        fs::remove_all(m_persistentDataPath, ignored);
}

const fs::path& Device::PersistentDataPath()
{
    if (m_persistentDataPath.empty())
    {
        m_persistentDataPath = fs::temp_directory_path() / ("tessorin-" + Crypto::NewGuid());
        m_ownsDataFolder = fs::create_directory(m_persistentDataPath);
    }
    return m_persistentDataPath;
}

void Device::SetLocale(std::string_view locale)
{
    const std::vector<std::string> codes = Split(locale.substr(0, locale.find_first_of(".@")), '_');
    m_country = codes.size() > 1 ? codes[1] : "";
    m_language = LanguageName(codes[0], m_country);
}

std::string Device::Model() const
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

const std::string& Device::UniqueIdentifier()
{
    if (m_uniqueIdentifier.empty())
        m_uniqueIdentifier = Crypto::Md5Hex(ReadFile("/etc/machine-id").value_or("") + PersistentDataPath().string());
    return m_uniqueIdentifier;
}

bool Device::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url))
    {
        Log::Error("refused to open an address that is neither http nor https");
        return false;
    }
    m_openedUrls.push_back(url);
    if (m_urlOpener)
        m_urlOpener(url);
    return true;
}

void Device::OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

} // namespace engine
