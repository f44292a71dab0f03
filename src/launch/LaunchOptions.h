#pragma once

#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

// A command line that the game cannot use. The parser has already said why on standard error; the message says it
// again for whoever started the game from a menu.
class BadOptions : public std::runtime_error
{
public:
    static constexpr int kExitStatus = 2;
    using std::runtime_error::runtime_error;
};

// How one run of the game is set up. What is left empty keeps its default.
struct LaunchOptions
{
    enum class Program
    {
        Game,
        Driver
    };

    // For --help and --version, this prints what there is to say and ends the process. Throws BadOptions.
    static LaunchOptions FromCommandLine(Program program, int argc, char** argv);

    std::filesystem::path dataDir;
    engine::ScreenInfo screen;
    std::string language;
    std::filesystem::path settingsFile;
    std::string appCentreUrl;
    bool isOffline = false;
    bool logs = false;

    // Only for the driver: a simulated clock's start, and the seed of the engine's random source.
    std::optional<engine::DateTime> clock;
    std::optional<std::uint64_t> seed;

    // Only for tests: single settings to replace, a folder for the local services that several devices share, and the
    // size in bytes of a small disk that holds the data folder from the start.
    engine::Json settings = engine::Json::Object();
    std::filesystem::path servicesDir;
    std::optional<std::uintmax_t> smallDisk;
};
