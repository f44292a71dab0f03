/*
 * Takes the player from the title screen to the world map and moves about there. LaunchOnMap sets
 * tutorials and daily prompts aside before pressing Play, so that they do not open over the map.
 */
#include "support/MapJourney.h"

#include "framework/scenes/SceneManager.h"
#include "map/MainScene.h"
#include "map/world/MainMapCamera.h"

using namespace Vantrel;

namespace
{

constexpr float kSettleSeconds = 0.35f;

} // namespace

void MapJourney::LaunchOnMap(int level)
{
    LaunchAtLevel(level);
    FinishTutorials();
    MarkDailyPromptsSeen();
    PressPlay();
}

void MapJourney::PressPlay()
{
    WaitFor("StartScene");
    Tap("btn_play");
    WaitForMap();
    WaitForReplies();
}

void MapJourney::WaitForMap()
{
    WaitUntil("the map", [] {
        const SceneManager& scenes = SceneManager::Instance();
        return MainScene::Current() && (scenes.HasPopUpScene() || scenes.HasTopmostScene() || CanTap("btn_zoom"));
    });
    Wait(kSettleSeconds);
}

std::vector<std::string> MapJourney::DismissPopups()
{
    std::vector<std::string> dismissed;
    // Waits again after each close, since another popup may follow. A tutorial also ends the wait,
    // but it is no popup and so ends the loop.
    for (WaitForMap(); !Popups().empty(); WaitForMap())
    {
        dismissed.push_back(TopScene());
        Tap("btn_close");
    }
    return dismissed;
}

void MapJourney::StartLevel(int level)
{
    // The icon must be within reach, or Tap gives up; LookAtLevel can bring it there.
    Tap("level_icon_" + std::to_string(level));
    WaitFor("ChooseLevelScene");
    Tap("btn_play");
    WaitForPlay();
}

void MapJourney::LookAtLevel(int level)
{
    const engine::NodeRef holder = MainScene::Current()->Require("holder_level_icon_" + std::to_string(level));
    const engine::Vec2 point = MainMapCamera::MapPointOf(*holder);
    MainMapCamera& camera = MainMapCamera::Instance();
    // Passing the present scale keeps the zoom as it is.
    camera.ZoomAndMoveTo(0, point.x, point.y, camera.Scale());
    Wait(kSettleSeconds);
}
