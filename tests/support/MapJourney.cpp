#include "support/MapJourney.h"

#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/platform/Clock.h"
#include "framework/scenes/SceneManager.h"
#include "map/MainScene.h"
#include "map/world/MainMapCamera.h"

using namespace Vantrel;

namespace
{

constexpr int kEveryFlag = ~0;
constexpr float kSettleSeconds = 0.35f;

} // namespace

void MapJourney::LaunchOnMap(int level)
{
    LaunchAtLevel(level);
    FinishTutorials();
    MarkDailyPromptsSeen();
    PressPlay();
}

void MapJourney::FinishTutorials()
{
    LocalAccount& account = CurrentAccount();
    account.mTutorialInfo().StepMap().RaiseAll(kEveryFlag);
    account.mTutorialInfo().UnlockMap().RaiseAll(kEveryFlag);
    account.mMissionTutorialInfo().StepMap().RaiseAll(kEveryFlag);
    account.Save(SaveMask::TutorialInfo | SaveMask::MissionTutorialInfo);
}

void MapJourney::MarkDailyPromptsSeen()
{
    const engine::DateTime now = engine::Clock::Instance().Now();
    LocalAccount& account = CurrentAccount();
    account.mPlayerBaseInfo().SetLastShowMiniGameTime(now);
    account.mPlayerBaseInfo().SetLastShowSendSecondTime(now);
    account.mPlayerBaseInfo().SetLastFacebookConnectTime(now);
    account.mRechargeActivityInfo().SetLastPopupActivityTime(now);
    account.Save(SaveMask::PlayerBaseInfo | SaveMask::RechargeActivityInfo);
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
    for (WaitForMap(); !Popups().empty(); WaitForMap())
    {
        dismissed.push_back(TopScene());
        Tap("btn_close");
    }
    return dismissed;
}

void MapJourney::StartLevel(int level)
{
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
    camera.ZoomAndMoveTo(0, point.x, point.y, camera.Scale());
    Wait(kSettleSeconds);
}
