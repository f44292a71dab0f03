#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class Platform
{
    Editor,
    MacOs,
    Windows,
    Linux,
    Ios,
    Android,
    Web
};

// In pixels.
struct ScreenInfo
{
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

// What the game may know of the machine it runs on. The application sets the facts before the first frame.
class Device : public Service<Device>
{
public:
    // False when no browser could be started at once; onFailure is called from a later frame when none could be
    // started after all.
    using UrlOpener = std::function<bool(const std::string& url, Action onFailure)>;

    // Keeps its files in a temporary folder that goes with it.
    Device();
    // Makes the folder; throws std::runtime_error, with a message for the player, when it cannot be written.
    explicit Device(const std::filesystem::path& persistentDataPath);
    ~Device();

    const std::filesystem::path& PersistentDataPath();

    const ScreenInfo& Screen() const { return m_screen; }
    void SetScreen(const ScreenInfo& screen) { m_screen = screen; }

    // A name such as "English", "Japanese" or "ChineseSimplified"; "Unknown" for a language without one.
    const std::string& SystemLanguage() const { return m_language; }
    void SetSystemLanguage(std::string name) { m_language = std::move(name); }
    // Two capitals, or empty when the locale names no country.
    const std::string& Country() const { return m_country; }
    // Takes both from a locale name such as "pt_BR.UTF-8".
    void SetLocale(std::string_view locale);

    Platform GetPlatform() const { return m_platform; }
    void SetPlatform(Platform platform) { m_platform = platform; }
    std::string Model() const;
    // The same for one data folder on one machine, even after the folder is emptied; it reveals neither.
    const std::string& UniqueIdentifier();
    void SetUniqueIdentifier(std::string id) { m_uniqueIdentifier = std::move(id); }

    bool IsReachable() const { return m_isReachable; }
    void SetReachable(bool isReachable) { m_isReachable = isReachable; }

    static bool IsWebAddress(std::string_view url);
    // The address of a local file, with a fragment after "#" unless it is empty.
    static std::string FileUrl(const std::filesystem::path& file, std::string_view fragment = {});

    // Shows a web address outside the game; any other kind of address is refused. When it is refused or no browser
    // could be started, onFailure is called: at once, and then the result is false, or from a later frame. Without an
    // opener the address is only recorded, so that no test starts a browser.
    bool OpenUrl(const std::string& url, Action onFailure = {});
    // Shows a file of the game's own as a page outside the game, as OpenUrl does; its address is made here, so that
    // no address from outside can name a file.
    bool OpenFile(const std::filesystem::path& file, std::string_view fragment = {}, Action onFailure = {});
    void SetUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

    // Opens addresses with OpenInBrowser from now on.
    void UseDesktopBrowser();
    // Starts the desktop's browser, without a shell. The desktop's starter may stay until the browser is closed, so it
    // is watched from the frames: ending in failure within two seconds counts as no browser.
    bool OpenInBrowser(const std::string& url, Action onFailure);
    bool IsStartingBrowser() const { return !m_starters.empty(); }
    // Once a frame.
    void WatchBrowserStarts();

private:
    struct Starter
    {
        int pid;
        std::chrono::steady_clock::time_point deadline;
        std::string url;
        Action onFailure;
    };

    bool Show(const std::string& url, Action onFailure);

    std::filesystem::path m_persistentDataPath;
    bool m_ownsDataFolder = false;
    ScreenInfo m_screen;
    std::string m_language;
    std::string m_country;
    Platform m_platform = Platform::Linux;
    std::string m_uniqueIdentifier;
    bool m_isReachable = true;
    UrlOpener m_urlOpener;
    std::vector<std::string> m_openedUrls;
    std::vector<Starter> m_starters;
};

} // namespace engine
