/*
 * Fills the popup before a level and starts that level. Enter shows the account's records beside
 * the level's rules and then listens for the mission choice, which OnPlay turns into the award to
 * take along. With lives left the level starts at once; otherwise the popup closes and the same
 * start action goes to the lives popup.
 */
#include "level/screens/ChooseLevelScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/ui/Label.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "level/LevelNavigation.h"
#include "level/LevelResult.h"
#include "level/screens/LevelScene.h"
#include "map/wheel/MiniGamePrize.h"
#include "missions/PlayerMissionInfo.h"
#include "missions/cells/MissionPan.h"
#include "social/ranking/RankingPan.h"
#include "tutorials/MissionTutorialManager.h"

using namespace Vantrel;
using engine::Label;

namespace
{

constexpr int kSecondsPerMinute = 60;

// Normal stands for no chosen mission, so no slot changes then. A chosen slot goes into cooldown
// and is saved before the level opens.
void SpendAward(TileType award)
{
    PlayerMissionInfo& missions = CurrentAccount().mPlayerMissionInfo();
    missions.CheckMissionFirstDone();
    if (award == TileType::Normal)
        return;
    missions.Slot(static_cast<int>(award)).ChangeState(MissionInfo::MissionState::Cooldown);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerMissionInfo);
}

// Needs nothing of the popup, which has gone by the time lives have been bought.
void StartLevel(int level, TileType award)
{
    SpendAward(award);

    SceneManager& scenes = SceneManager::Instance();
    const engine::Handle<LevelScene> endedLevel = scenes.CurrentScene().As<LevelScene>();
    // Without a level as the current scene, a new one is opened with the level and award as its
    // data. Otherwise the handle taken above is kept across the pop, and that same scene starts
    // the level.
    if (!endedLevel)
        return scenes.ChangeToScene("LevelScene", {{"level", level}, {"AwardTileType", award}});

    scenes.PopScene(true);
    EventSystem::Instance().TriggerEvent(Events::DisableBtnMissionIcon);
    endedLevel->StartLevel(level, award);
}

} // namespace

ChooseLevelScene::ChooseLevelScene() : LevelCard("choose_level", "UI/ChooseLevelAndLevelWin/choose_level") {}

void ChooseLevelScene::Create()
{
    LevelCard::Create();
    AddButtonAction("btn_close", UIUtils::PopupOrBackToMainScene);
    AddButtonAction("btn_play", [this] { OnPlay(); });
}

void ChooseLevelScene::Enter(const SceneData& data)
{
    // Has to come first: it sets the LevelIndex that the calls below read.
    LevelCard::Enter(data);
    ShowPrize();
    ShowStarsAndTarget();
    ShowGoal();
    Ranking().RefreshData(LevelIndex(), RankingPan::kStoredScore);

    // A cell whose award is ready announces itself as it refreshes, so the last of them starts out chosen.
    m_chosenMissionIndex = kNoMission;
    // The listener must be in place before the missions refresh, or their announcements would be
    // missed. Removing the old ones first keeps one choice from being handled twice when the popup
    // is entered again.
    EventSystem::Instance().RemoveAllEventListener(Events::ChooseMission);
    EventSystem::Instance().AddEventListener(Events::ChooseMission, this, &ChooseLevelScene::OnChooseMission);
    Missions().RefreshData(true);
}

void ChooseLevelScene::ShowPrize()
{
    const engine::NodeRef holder = Require("holder_prize");
    // Emptied first, so that entering again does not stack a second prize.
    RemoveAllChildren(holder);
    if (CurrentAccount().mPlayerBaseInfo().MiniGameAwardAmount() >= 1)
        CreatePan<MiniGamePrize>(*this, holder)->RefreshData();
}

void ChooseLevelScene::ShowStarsAndTarget()
{
    PlayerLevelInfo& levels = CurrentAccount().mPlayerLevelInfo();
    // A level beyond the end of the saved list has no record: it shows no stars, and its best
    // result is hidden.
    const bool hasRecord = LevelIndex() < levels.PairsList().Count();
    const int bestPairs = levels.BestPairs(LevelIndex());
    const int stars = hasRecord ? DataMgr::Instance().StarsForPairs(LevelIndex(), bestPairs) : 0;
    for (int star = 1; star <= StarThresholds::kStarCount; ++star)
        Require("img_get_star_" + std::to_string(star))->SetActive(star <= stars);

    const LevelRow& rules = DataMgr::Instance().Level(LevelIndex());
    // Indexed by the stars already earned, which gives the next goal: none leads to star1, one to
    // star2, two to 100 percent. With the full count there is no next goal, so the label is hidden
    // and the array is not read.
    const std::array targets{rules.star1, rules.star2, 100};
    const engine::LabelRef target = Require<Label>("txt_target_precent");
    target->SetActive(stars < StarThresholds::kStarCount);
    if (stars < StarThresholds::kStarCount)
        target->SetText(Text("target_percent", targets.at(stars)));

    const engine::LabelRef best = Require<Label>("txt_your_best_precent");
    best->SetActive(hasRecord);
    best->SetText(Text("your_best_percent", LevelResult::PercentOfPairs(LevelIndex(), bestPairs)));
}

void ChooseLevelScene::ShowGoal()
{
    const LevelRow& rules = DataMgr::Instance().Level(LevelIndex());
    // A time of 150 is shown as 2 minutes and 30 seconds; 120 leaves no seconds and takes the text
    // without them.
    const int minutes = rules.time / kSecondsPerMinute;
    const int seconds = rules.time % kSecondsPerMinute;
    Require<Label>("txt_goal_information")
        ->SetText(seconds != 0 ? Text("goal_information_1", rules.star1, minutes, seconds)
                               : Text("goal_information_2", rules.star1, minutes));
}

void ChooseLevelScene::DidIn()
{
    // The tutorial gets the places to point at and an action that plays just as the button does.
    MissionTutorialManager::Instance().CheckTutorialChooseLevel(
        Require("border_btn_play"), Require("border_clock_tiles"), Require("border_star_tiles"),
        Guard([this] { OnPlay(); }));
}

void ChooseLevelScene::OnPlay()
{
    if (!IsOpen())
        return;

    // Level and award are copied now, because the action may run after this popup has closed.
    const auto start = [level = LevelIndex(), award = static_cast<TileType>(m_chosenMissionIndex)] {
        StartLevel(level, award);
    };
    if (CurrentAccount().mPlayerBaseInfo().Lives() > 0)
        return start();
    Close(false);
    OfferLives(start);
}

void ChooseLevelScene::DidOut()
{
    // A choice announced later must not reach a popup that is gone.
    EventSystem::Instance().RemoveAllEventListener(Events::ChooseMission);
    LevelCard::DidOut();
}
