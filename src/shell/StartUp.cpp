/*
 * Runs the start-up steps in a fixed order: names and hooks first, then the canvases and the
 * camera, then the services, and the Game component last, when the nodes it refers to exist.
 */
#include "shell/StartUp.h"

#include "data/save/SaveTrouble.h"
#include "engine/ui/Canvas.h"
#include "framework/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/Scene.h"
#include "online/platform/pay/PayCenterCallback.h"
#include "shell/Game.h"
#include "shell/RecordWiring.h"
#include "shell/Screens.h"

using namespace Vantrel;

void CreateStartObjects()
{
    RegisterScreens();
    WireRecords();

    int order = 0;
    // The position in the list gives the number: FullScreen 0, Popup 1, Topmost 2.
    for (const std::string_view canvas : {Canvases::FullScreen, Canvases::Popup, Canvases::Topmost})
        engine::Canvas::Create(std::string(canvas), order++);
    engine::Node::Create("Main Camera");

    Engine::Instance();
    SaveTrouble::Watch();
    AudioManager::Instance();
    PayCenterCallback::Instance();
    engine::Node::Create("Game")->AddComponent<Game>();
}
