/*
 * Finds the base tutorial step that the table sets for a screen and level, and either unlocks its
 * feature or opens its overlay. Both paths share one lookup that hides finished steps, but they
 * are separate calls, and neither marks the step as finished. The same step can therefore come up
 * again, and the unlock mark is what keeps its starter items from being given twice. The reshuffle
 * step skips the table and is started for a popup.
 */
#include "tutorials/TutorialManager.h"

#include "data/records/PlayerItems.h"
#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "framework/scenes/SceneManager.h"
#include "level/screens/LevelFreeShuffle.h"
#include "level/screens/LevelScene.h"

#include <array>
#include <initializer_list>

using Step = TutorialInfo::TutorialStep;
using UnlockType = TutorialInfo::UnlockType;

namespace
{

constexpr int kStarterBoosterCount = 10;
constexpr int kStarterRescueCount = 5;

// By step, from BaseAndScore on.
constexpr std::array kOverlays{
    "TutorialBaseAndScoreScene", "TutorialWelcome",          "TutorialTimeLimit", "TutorialStar",
    "TutorialFreeTileSideScene", "TutorialFreeTileTopScene", "TutorialHintScene", "TutrorialShopAndNewTile",
    "TutorialAutoHintScene",     "TutorialHighlightScene"};

Step UnfinishedStepAt(int scene, int level)
{
    const TutorialRow* row = DataMgr::Instance().FindTutorial(scene, level);
    // Without a row the step is None, and whatever IsFinish answers for it, the result is None.
    const Step step = row ? static_cast<Step>(row->index) : Step::None;
    return CurrentAccount().mTutorialInfo().IsFinish(step) ? Step::None : step;
}

// A step's starter items come once. They are saved in one save with the unlock, which marks them as given: a stop
// keeps both or neither, and a step that shows again after a stop gives nothing more.
void UnlockWithStarterItems(UnlockType feature, std::initializer_list<std::string_view> itemIds, int count)
{
    TutorialInfo& tutorial = CurrentAccount().mTutorialInfo();
    // Has to be read before SetUnlock, which sets the very mark that is tested here.
    const bool isGiven = tutorial.HasUnlockMark(feature);
    tutorial.SetUnlock(feature);
    if (isGiven)
        return;
    for (const std::string_view itemId : itemIds)
        CurrentAccount().mPlayerItems().AddItemCount(itemId, count);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerItems | SaveMask::TutorialInfo);
}

void UnlockBooster(UnlockType feature, std::string_view itemId)
{
    UnlockWithStarterItems(feature, {itemId}, kStarterBoosterCount);
    // The items are given and saved even when no level screen is up; only the refresh of the shown
    // count is skipped.
    if (const auto screen = LevelScene::Instance())
        screen->UpdateItemCount(itemId);
}

} // namespace

bool TutorialManager::IsTutorialLevel(int level) const
{
    return UnfinishedStepAt(TutorialRow::kLevelScene, level) != Step::None;
}

void TutorialManager::CheckTutorialUnlock(int scene, int level)
{
    const Step step = UnfinishedStepAt(scene, level);
    // These first two features bring no items, so they set the unlock without the giving and
    // saving that the boosters need.
    if (step == Step::TimeLimit)
        CurrentAccount().mTutorialInfo().SetUnlock(UnlockType::TimeLimit);
    else if (step == Step::Hint)
        CurrentAccount().mTutorialInfo().SetUnlock(UnlockType::Hint);
    else if (step == Step::AutoHint)
        UnlockBooster(UnlockType::AutoHint, ItemType::AutoHint3S);
    else if (step == Step::Highlight)
        UnlockBooster(UnlockType::Highlight, ItemType::ShowBlockedTiles);
}

bool TutorialManager::CheckBaseTutorial(int scene, int level)
{
    const Step step = UnfinishedStepAt(scene, level);
    // Turns away None and keeps the index below within the list.
    if (step < Step::BaseAndScore || step > Step::Highlight)
        return false;
    // BaseAndScore has the value 1 and takes entry 0, so a step of value 3 opens
    // "TutorialTimeLimit". A step added within the range needs its overlay at the matching place,
    // or the ones after it open the wrong scene.
    Vantrel::SceneManager::Instance().AddTopmostScene(kOverlays.at(static_cast<std::size_t>(step) - 1));
    return true;
}

void TutorialManager::TriggerReshuffleTutorial(engine::Handle<LevelFreeShuffle> popup)
{
    if (CurrentAccount().mTutorialInfo().IsFinish(Step::Reshuffle))
        return;

    // The items come before the screen refresh and the overlay, so the button already shows the
    // new count when the step opens.
    UnlockWithStarterItems(UnlockType::Reshuffle, {ItemType::Shuffle, ItemType::Add60Seconds}, kStarterRescueCount);
    if (const auto screen = LevelScene::Instance())
    {
        screen->UpdateItemCount(ItemType::Shuffle);
        screen->SwitchItemIcons(ItemType::Shuffle, true);
    }
    Vantrel::SceneManager::Instance().AddTopmostScene("TutorialReshuffleScene", {{"scene", popup}});
}
