#include "launch/GameRun.h"
#include "launch/GameWindow.h"

#include <cctype>
#include <cstdio>

int main(int argc, char** argv)
try
{
    GameRun game(LaunchOptions::FromCommandLine(LaunchOptions::Program::Game, argc, argv));
    OpenGameWindow()->Run(game.App());
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "tessorin: %s\n", error.what());
    // A player who started the game from a menu has no terminal to read.
    std::string message = error.what();
    if (!message.empty())
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    engine::Window::ShowError("Tessorin Pelmuk cannot start", message);
    return 1;
}
