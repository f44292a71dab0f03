/*
 * Starts the game as a child process, talks to it one line at a time and stops it from a second
 * thread while the talk goes on. Light starts that thread, which waits for a time or for a number
 * of file events and then kills or closes the process. The talking side learns of the stop when an
 * answer fails to come, and Finish brings both sides together again.
 */
#include "faults/DoomedGame.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using engine::Json;

namespace
{

// 400 waits of 0.05 are 20 seconds by the game's count.
constexpr int kPatienceInSteps = 400;
constexpr const char* kStep = "wait 0.05";

std::vector<std::string> ArgumentsFor(const LaunchOptions& options)
{
    // Seed and clock are optional in the options but must be set here.
    std::vector<std::string> arguments{
        "--data-dir", options.dataDir,          "--language", options.language, "--seed", std::to_string(*options.seed),
        "--clock",    options.clock->ToString()};
    if (!options.settingsFile.empty())
        arguments.insert(arguments.end(), {"--settings", options.settingsFile});
    if (!options.appCentreUrl.empty())
        arguments.insert(arguments.end(), {"--app-centre", options.appCentreUrl});
    return arguments;
}

// Folders appear while the game runs, so this is repeated after every change. Services of their own, which a stop
// leaves running, count too: a stop just after they have done a request leaves the game without the reply.
void WatchFolders(int watcher, const std::filesystem::path& dataDir, const std::filesystem::path& servicesDir)
{
    // Adding a folder again only renews its watch, so repeating this counts nothing twice. A
    // folder that does not exist yet is skipped until a later call.
    constexpr std::uint32_t kWrites = IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE;
    for (const char* folder : {"", "prefs", "services", "files", "files/temp"})
        inotify_add_watch(watcher, (dataDir / folder).c_str(), kWrites);
    if (!servicesDir.empty())
        inotify_add_watch(watcher, servicesDir.c_str(), kWrites);
}

void AwaitWrites(int watcher, const std::filesystem::path& dataDir, const std::filesystem::path& servicesDir, int count,
                 const std::stop_token& stop)
{
    while (count > 0 && !stop.stop_requested())
    {
        alignas(inotify_event) char events[4096];
        pollfd ready{watcher, POLLIN};
        // The short wait lets the loop notice a stop request even when nothing is written.
        const ssize_t size = poll(&ready, 1, 10) > 0 ? read(watcher, events, sizeof events) : 0;
        bool hasNewFolder = false;
        // Events vary in length, so each step goes by the header and its name. One read may take
        // the count below zero, which also ends the wait.
        for (ssize_t at = 0; at < size; --count)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            hasNewFolder |= (event->mask & IN_ISDIR) != 0;
            at += sizeof(inotify_event) + event->len;
        }
        if (hasNewFolder)
            WatchFolders(watcher, dataDir, servicesDir);
    }
}

} // namespace

DoomedGame::DoomedGame(const LaunchOptions& options, const std::filesystem::path& errorFile)
    : m_dataDir(options.dataDir), m_servicesDir(options.servicesDir),
      m_process("tessorin-drive", ArgumentsFor(options), errorFile)
{}

void DoomedGame::Light(Fuse fuse)
{
    m_isClose = fuse.isClose;
    // The watches are set before the thread starts, so writes made in between count.
    const int watcher = inotify_init1(IN_CLOEXEC);
    WatchFolders(watcher, m_dataDir, m_servicesDir);
    m_fuse = std::jthread([this, fuse, watcher](std::stop_token stop) {
        if (fuse.unit == Fuse::Writes)
            AwaitWrites(watcher, m_dataDir, m_servicesDir, fuse.length, stop);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(fuse.length));
        if (fuse.isClose)
            m_process.Close();
        else
            m_process.Kill();
        close(watcher);
    });
}

bool DoomedGame::Finish()
{
    if (m_isClose)
        m_process.Close();
    else
        m_process.Kill();
    // Assigning an empty thread asks the old one to stop and joins it, so nothing else touches the
    // process during Join. A timed fuse sleeps out its time first.
    m_fuse = {};
    return m_process.Join(m_isClose);
}

Json DoomedGame::Do(const std::string& command)
{
    m_process.WriteLine(command);
    const std::optional<std::string> answer = m_process.ReadLine();
    // Each command gets one line back, so no line means that the process has ended.
    if (!answer)
        throw Gone();
    return Json::Parse(*answer).value();
}

void DoomedGame::WaitUntil(const std::string& what, const std::function<bool(const Json&)>& condition)
{
    for (int step = 0; !condition(Do("state")); ++step, Do(kStep))
        if (step == kPatienceInSteps)
            throw std::runtime_error("waited in vain for " + what + "; the game stands at " + Do("state").Dump());
}

void DoomedGame::WaitFor(const std::string& scene)
{
    WaitUntil(scene, [&](const Json& state) {
        const std::vector<Json>& popups = state["popups"].Items();
        return (popups.empty() ? state["scene"] : popups.back()) == Json(scene) && !state["waiting"].AsBool();
    });
    Do("wait 0.5");
}

void DoomedGame::Tap(const std::string& name)
{
    // The tap is itself the condition, so it is repeated until one succeeds and never after.
    WaitUntil("a chance to tap " + name, [&](const Json&) { return Do("tap " + name)["ok"].AsBool(); });
}
