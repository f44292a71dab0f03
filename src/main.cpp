#include "launch/GameRun.h"
#include "launch/GameWindow.h"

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
    return 1;
}
