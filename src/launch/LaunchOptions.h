#pragma once

#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"

#include <filesystem>
#include <optional>
#include <string>

// How one run of the game is set up. What is left empty keeps its default.
struct LaunchOptions
{
    enum class Program
    {
        Game,
        Driver
    };

    // For --help, --version or a bad option, this prints what there is to say and ends the process.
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

    // Only for tests: single settings to replace, and a folder for the local services that several devices share.
    engine::Json settings = engine::Json::Object();
    std::filesystem::path servicesDir;
};
