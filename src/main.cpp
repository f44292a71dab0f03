/*
 * Starts the game: reads the options, checks the content, then opens the window and runs the app
 * in it, turning a failure into an error box and an exit status.
 */
#include "engine/platform/Device.h"
#include "launch/ContentCheck.h"
#include "launch/GameRun.h"
#include "launch/GameWindow.h"

#include <cctype>
#include <cstdio>

namespace
{

// A player who started the game from a menu has no terminal to read.
void ShowRefusal(std::string message)
{
    // The cast matters because toupper is undefined for negative char values, which UTF-8 bytes
    // can be.
    if (!message.empty())
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    engine::Window::ShowError("Tessorin Pelmuk cannot start", message);
}

} // namespace

int main(int argc, char** argv)
try
{
    GameRun game(LaunchOptions::FromCommandLine(LaunchOptions::Program::Game, argc, argv));
    CheckContent(engine::Device::Instance().SystemLanguage());
    OpenGameWindow()->Run(game.App());
    return 0;
}
catch (const BadOptions& error)
{
    // Handlers are tried in order, so this one stands before the general one to keep its own exit
    // status.
    ShowRefusal(error.what());
    return BadOptions::kExitStatus;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "tessorin: %s\n", error.what());
    ShowRefusal(error.what());
    return 1;
}
