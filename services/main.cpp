/*
 * Runs the local services as a command-line program until it is interrupted or terminated. The
 * options are parsed first, then the settings are loaded and the services started, and the main
 * thread only waits for a signal. An exception on the way is printed to stderr and ends the
 * program with a failure code.
 */
#include "DefaultSettings.h"
#include "LocalServices.h"
#include "core/ReadFile.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

using engine::Json;
namespace fs = std::filesystem;

namespace
{

constexpr int kHighestPort = 65535;

fs::path DefaultDataDir()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies under the
    // current directory.
    const fs::path base = dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share";
    return base / "tessorin-pelmuk";
}

Json LoadSettings(const std::string& overridesFile)
{
    Json settings = Json::Parse(kDefaultSettings).value();
    if (overridesFile.empty())
        return settings;

    const auto overrides = Json::Parse(services::ReadFile(overridesFile).value_or(""));
    if (!overrides || !overrides->IsObject())
        throw std::runtime_error("cannot read a JSON object from " + overridesFile);
    // Only top-level members are walked, so an override that is itself an object must be given in
    // full.
    for (const auto& [name, value] : overrides->Members())
        settings.Set(name, value);
    return settings;
}

void ServeUntilStopped(services::LocalServices::Options options)
{
    // Blocked before the serving threads exist, so that they inherit the mask and leave these signals to us.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait below also needs the signals blocked; otherwise their default action would end the
    // process before the services are destroyed.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const services::LocalServices services(std::move(options));
    std::puts(services.AppCentreUrl().c_str());
    // Output to a pipe is buffered, so without the flush a program that waits for the address
    // would not see it while the services run.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv)
{
    std::string dataDir = DefaultDataDir();
    std::string settingsFile;
    int port = 0;

    CLI::App app("The local services of Tessorin Pelmuk. Prints the address to give the game as --app-centre.");
    app.add_option("--data-dir", dataDir, "The game's data folder; the services keep their state in its \"services\"");
    app.add_option("--port", port, "The loopback port (default: the last one used, or any free one)")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--settings", settingsFile, "A JSON file that overrides members of the built-in settings");
    // On a bad option or a request for help, this macro returns from main itself.
    CLI11_PARSE(app, argc, argv);

    try
    {
        // The content folder is found from the executable, not the current directory:
        // /opt/x/bin/program uses /opt/x/content.
        ServeUntilStopped({.dataDir = fs::path(dataDir) / "services",
                           .contentDir = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content",
                           .settings = LoadSettings(settingsFile),
                           .port = port});
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tessorin-services: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
