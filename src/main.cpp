#include "engine/app/Window.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "launch/GameRun.h"

#include <cstdio>

int main(int argc, char** argv)
try
{
    GameRun game(LaunchOptions::FromCommandLine(LaunchOptions::Program::Game, argc, argv));

    engine::Window window("Tessorin Pelmuk", engine::Camera::ScreenSize());
    if (const auto icon = engine::Resources::Instance().Load<engine::Sprite>("Img/Icon/app"))
        window.SetIcon(*icon);
    engine::Mixer::Instance().Open();
    engine::Device::Instance().SetUrlOpener(engine::Device::OpenInBrowser);

    window.Run(game.App());
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "tessorin: %s\n", error.what());
    return 1;
}
