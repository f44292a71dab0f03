/*
 * Describes the command line to the parser, which fills a LaunchOptions while it reads the
 * arguments; sizes and times go through functions of their own. Their errors and the parser's
 * leave FromCommandLine alike, as BadOptions. The driver takes the game's options and two more,
 * which the game itself refuses as unknown.
 */
#include "launch/LaunchOptions.h"

#include "framework/text/TextData.h"
#include "shell/Config.h"

#include <CLI/CLI.hpp>

namespace
{

std::filesystem::path DefaultDataDir()
{
    // Counts only as an absolute path. Unset, empty or relative, it gives way to .local/share
    // under HOME, or under the current folder when HOME is unset too.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        dataHome && *dataHome == '/' ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "tessorin-pelmuk";
}

engine::ScreenInfo ParseSize(const std::string& text)
{
    engine::ScreenInfo screen;
    char rest = 0;
    // The %c catches whatever follows the size: 1280x720 fills two fields and passes, 1280x720p
    // fills three and 1280 only one. Five characters a number keep the products below well within
    // an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &screen.width, &screen.height, &rest) != 2 || screen.height < 240 ||
        screen.height > 4320)
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, from 240 to 4320 high");
    // Whole numbers with a little slack around the two shapes: at a height of 720 the width may
    // run from 958 to 1728.
    if (screen.width * 100 < screen.height * 133 || screen.width * 100 > screen.height * 240)
        throw CLI::ValidationError("--size", "the shape must be between 4:3 and 21:9");
    return screen;
}

engine::DateTime ParseClock(const std::string& text)
{
    if (const auto time = engine::DateTime::Parse(text))
        return *time;
    throw CLI::ValidationError("--clock", "expected a time such as \"2026-03-01 12:00:00\"");
}

// The parser keeps references to the members of options and writes to them only during the parse,
// so the caller's object must stay alive and in place until then.
void AddGameOptions(CLI::App& app, LaunchOptions& options)
{
    const auto& languages = Vantrel::TextData::SupportedLanguages;
    const auto isWebAddress = [](const std::string& url) {
        return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
    };

    app.set_version_flag("--version", std::string("Tessorin Pelmuk ") + Config::APP_VERSION);
    // An empty folder would be the current one, which for a game started from a menu is the home folder.
    const auto isFolder = [](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; };
    app.add_option("--data-dir", options.dataDir, "Where the save is kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(isFolder);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.screen = ParseSize(text); }, "The window's size [1280x720]")
        ->type_name("WxH");
    // A transform rather than a check: a name typed in another case is replaced by the list's own
    // spelling.
    app.add_option("--language", options.language, "The language of the texts [the system's]")
        ->type_name("NAME")
        ->transform(CLI::IsMember(std::vector<std::string>(languages.begin(), languages.end()), CLI::ignore_case));
    app.add_option("--settings", options.settingsFile, "A JSON file whose members replace the built-in settings")
        ->type_name("FILE");
    app.add_option("--app-centre", options.appCentreUrl, "The services to use [start the local ones]")
        ->type_name("URL")
        ->check(isWebAddress);
    app.add_flag("--offline", options.isOffline, "Play without any services");
    app.add_flag("--log", options.logs, "Write the game's log to standard error");
}

void AddDriverOptions(CLI::App& app, LaunchOptions& options)
{
    app.add_option_function<std::string>(
           "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
           "Where the simulated clock starts [now]")
        ->type_name("TIME");
    app.add_option("--seed", options.seed, "The seed of the engine's random source")->type_name("N");
}

} // namespace

LaunchOptions LaunchOptions::FromCommandLine(Program program, int argc, char** argv)
{
    // The folder is filled in before the options are declared, because capture_default_str takes
    // the help's default from it at that moment.
    LaunchOptions options{.dataDir = DefaultDataDir()};
    CLI::App app(program == Program::Game
                     ? "Tessorin Pelmuk, a tile-matching solitaire game."
                     : "Runs Tessorin Pelmuk without a window: one command per line in, one line of JSON out.");
    AddGameOptions(app, options);
    if (program == Program::Driver)
        AddDriverOptions(app, options);

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // Help and version requests arrive as exceptions too. exit prints the text and returns
        // zero for those, and another status for a real error.
        if (app.exit(error) == 0)
            std::exit(0);
        throw BadOptions(error.what());
    }
    return options;
}
