/*
 * Makes the window at the camera's current screen size, then opens the sound and switches the
 * device to the desktop's browser.
 */
#include "launch/GameWindow.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Device.h"

using namespace engine;

std::unique_ptr<Window> OpenGameWindow()
{
    auto window = std::make_unique<Window>("Tessorin Pelmuk", Camera::ScreenSize());
    // Without the picture the window simply keeps no icon of ours.
    if (const auto icon = Resources::Instance().Load<Sprite>("Img/Icon/app"))
        window->SetIcon(*icon);
    Mixer::Instance().Open();
    Device::Instance().UseDesktopBrowser();
    return window;
}
