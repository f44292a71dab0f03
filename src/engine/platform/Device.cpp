/*
 * Holds what the game knows of its machine: language and country from the locale, a writable data
 * folder, an identifier derived from that folder, and a way to show pages in a browser. OpenUrl
 * and OpenFile both end in Show, which records the address and hands it to the opener, if one is
 * set. With the desktop opener, each started process waits in m_starters until WatchBrowserStarts,
 * called once a frame, decides whether the start succeeded. Both constructors read the language
 * from the environment.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Strings.h"
#include "engine/formats/Url.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Chinese is absent because its name depends on the country; LanguageName handles it before this
// table is searched.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

// "zh" with "HK" gives ChineseTraditional, while "zh" without a country gives ChineseSimplified.
// For other languages the country plays no part.
std::string_view LanguageName(std::string_view code, std::string_view country)
{
    if (code == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [knownCode, name] : kLanguageNames)
        if (code == knownCode)
            return name;
    return "Unknown";
}

// The first variable that is set and not empty wins, in the order in which POSIX ranks them. With
// none, "C" leads to English and no country.
std::string_view SystemLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    return "C";
}

// A browser that fails to start says so at once; one that starts may hold its starter until it is closed.
constexpr auto kBrowserStartTime = std::chrono::seconds(2);
constexpr const char* kBrowserStarter = "xdg-open";

// The browser is running; its starter is collected when it ends, without holding up the game.
void CollectLater(pid_t starter)
{
    std::thread([starter] { waitpid(starter, nullptr, 0); }).detach();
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
    // An existing folder is no error to create_directories, so whether it can be written needs a
    // check of its own.
    if (!error && access(persistentDataPath.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", persistentDataPath.string(), error.message()));
    // Needs the folder to exist, hence last. The absolute path without symbolic links stays valid
    // if the working directory changes, and gives UniqueIdentifier the same text however the
    // folder was spelled.
    m_persistentDataPath = fs::canonical(persistentDataPath);
}

// Starters still being watched go to background threads, so closing the game does not wait for a
// browser; their onFailure is no longer called. The data folder is deleted only if
// PersistentDataPath made it as a temporary one.
Device::~Device()
{
    for (const Starter& starter : m_starters)
        CollectLater(starter.pid);
    std::error_code ignored;
    if (m_ownsDataFolder)
        fs::remove_all(m_persistentDataPath, ignored);
}

const fs::path& Device::PersistentDataPath()
{
    if (m_persistentDataPath.empty())
    {
        m_persistentDataPath = fs::temp_directory_path() / ("tessorin-" + Crypto::NewGuid());
        // create_directory returns true only if it made the folder, so one that already existed is
        // never marked for deletion.
        m_ownsDataFolder = fs::create_directory(m_persistentDataPath);
    }
    return m_persistentDataPath;
}

// "pt_BR.UTF-8" is cut to "pt_BR" and split into "pt" and "BR", giving Portuguese and BR. The
// country is stored first because LanguageName needs it for Chinese.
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
    // Computed once and then kept, so an identifier set beforehand takes precedence. Without a
    // given data folder this creates the temporary one, whose random name makes the identifier
    // differ from run to run. A missing machine-id file counts as empty text.
    if (m_uniqueIdentifier.empty())
        m_uniqueIdentifier = Crypto::Md5Hex(ReadFile("/etc/machine-id").value_or("") + PersistentDataPath().string());
    return m_uniqueIdentifier;
}

bool Device::IsWebAddress(std::string_view url)
{
    const std::string lower = ToLower(url);
    // The unsigned parameter matters: with a signed char, the bytes of non-ASCII UTF-8 characters
    // would be negative and count as control characters.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

std::string Device::FileUrl(const fs::path& file, std::string_view fragment)
{
    std::string url = "file://";
    // relative_path leaves out the root, which would otherwise appear as a part of its own.
    // Escaping part by part keeps the slashes between the parts intact.
    for (const fs::path& part : fs::absolute(file).lexically_normal().relative_path())
        url += "/" + Url::Escape(part.string());
    return fragment.empty() ? url : url + "#" + Url::Escape(fragment);
}

bool Device::OpenUrl(const std::string& url, Action onFailure)
{
    if (IsWebAddress(url))
        return Show(url, std::move(onFailure));
    Log::Error("refused to open an address that is neither http nor https");
    if (onFailure)
        onFailure();
    return false;
}

bool Device::OpenFile(const fs::path& file, std::string_view fragment, Action onFailure)
{
    return Show(FileUrl(file, fragment), std::move(onFailure));
}

bool Device::Show(const std::string& url, Action onFailure)
{
    // Recorded before the opener runs, so OpenedUrls also lists addresses that failed to open.
    m_openedUrls.push_back(url);
    // onFailure is copied, not moved, because it is still needed below. An opener that returns
    // false must leave the call to this method, or the caller would hear of the failure twice.
    if (!m_urlOpener || m_urlOpener(url, onFailure))
        return true;
    if (onFailure)
        onFailure();
    return false;
}

void Device::UseDesktopBrowser()
{
    m_urlOpener = [this](const std::string& url, Action onFailure) { return OpenInBrowser(url, std::move(onFailure)); };
}

// Returns false only when the starter process cannot be created, and leaves calling onFailure to
// Show in that case. Otherwise onFailure is kept with the starter for WatchBrowserStarts. The
// address is passed as one argument of its own, so no shell interprets its characters.
bool Device::OpenInBrowser(const std::string& url, Action onFailure)
{
    std::string program = kBrowserStarter;
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    // The browser may outlive the game, and must not keep its files and sockets open: the services' port among them.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t starter = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    const int error = posix_spawnp(&starter, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        Log::Error(fmt::format("cannot open {}: {} cannot be started: {}", url, program, std::strerror(error)));
        return false;
    }
    m_starters.push_back({starter, std::chrono::steady_clock::now() + kBrowserStartTime, url, std::move(onFailure)});
    return true;
}

void Device::WatchBrowserStarts()
{
    // Gathered here and called after erase_if, since a callback that opens a page would add to
    // m_starters while it is being traversed.
    std::vector<Action> failures;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(m_starters, [&](Starter& starter) {
        int status = 0;
        const pid_t ended = waitpid(starter.pid, &status, WNOHANG);
        // An interrupted wait says nothing about the process, so it is asked again next frame.
        if (ended < 0 && errno == EINTR)
            return false;
        // Zero means it is still running: before the deadline it stays on the list, afterwards it
        // counts as started and a thread collects it.
        if (ended == 0)
        {
            if (now < starter.deadline)
                return false;
            CollectLater(starter.pid);
            return true;
        }
        // Still running at the deadline counts as started, whatever it says later.
        const bool isStarted = ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0) || now >= starter.deadline;
        // An exit status of 3 seen after half a second is a failure; the same status first seen
        // after two seconds is not. If waitpid itself fails there is no status to judge, and the
        // start counts as successful.
        if (!isStarted)
        {
            Log::Error(fmt::format("cannot open {}: {} found no browser to start", starter.url, kBrowserStarter));
            failures.push_back(std::move(starter.onFailure));
        }
        return true;
    });
    // A caller may open another page from here.
    for (const Action& failure : failures)
        if (failure)
            failure();
}

} // namespace engine
