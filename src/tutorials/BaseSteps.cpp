/*
 * Scripts the steps of the base tutorial on top of TutorialStepScene. A constructor names the
 * step's mould, its tutorial step, the kind of screen it lies over and, for some, a button. Begin
 * then points at live nodes of the level, the map or a popup and sets what the player has to do.
 * Steps with several stages put the next stage in the callback of the one before, often with an
 * animation clip to change the text. Handing over Finishing() marks the action that ends a step.
 */
#include "tutorials/BaseSteps.h"

#include "data/tables/ItemType.h"
#include "engine/ui/Label.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "level/LevelNavigation.h"
#include "level/screens/LevelFreeShuffle.h"
#include "level/screens/LevelScene.h"
#include "map/MainScene.h"
#include "map/world/MainMap.h"
#include "store/shop/ShopScene.h"

using namespace Vantrel;
using engine::NodeRef;
using Step = TutorialInfo::TutorialStep;

// The tile numbers below are board indices of the tutorial's levels, whose "lesson" lines keep them true.

TutorialBaseAndScoreScene::TutorialBaseAndScoreScene()
    : TutorialStepScene({"TutorialBaseAndScoreScene", "UI/TutorialMenu/tutorial_base_and_score", Step::BaseAndScore,
                         Over::UntimedLevel, "btn_alright"})
{}

// The score is uncovered in the callback, so the player sees it after the first match has been
// made. No Finishing() is passed here, so the match alone does not end the step.
void TutorialBaseAndScoreScene::Begin()
{
    LetMatch(1, 2, [this] {
        OpenHole(LevelScene::Instance()->GetPanScore());
        PlayClip("stay1");
    });
}

TutorialWelcome::TutorialWelcome()
    : TutorialStepScene({"TutorialWelcome", "UI/TutorialMenu/tutorial_welcome", Step::Welcome, Over::Map})
{}

void TutorialWelcome::Begin()
{
    // The icon stands on a map that is zoomed in by this much.
    constexpr float kMapZoom = 1.5f;
    const engine::Handle<MainScene> mainScene = MainScene::Current();
    // The map is turned to its next target before the mask and arrow are laid around that target's
    // node.
    mainScene->LookAtNextTarget();
    const NodeRef nextLevel = mainScene->MainMap().GetNextRealObject();
    // With no next level on the map there is nothing to point at, so the step ends at once instead
    // of waiting for a tap that cannot come.
    if (!nextLevel)
        return Finish();

    ClearDimming();
    // Tapping the icon finishes the step. The zoom goes to the mask as well as the arrow, so that
    // both fit the enlarged icon.
    AddAlphaBgWithObject(nextLevel, kMapZoom, Finishing(), "board_level_mask");
    AddIndicateArrowWithObject(nextLevel, {0, 100}, 0, kMapZoom);
}

// The chooser for level 1 is pushed from here and not from the tap, so that it opens once this
// step has gone out.
void TutorialWelcome::AfterOut()
{
    UIUtils::PushChooseLevelScene(1);
}

TutorialTimeLimit::TutorialTimeLimit()
    : TutorialStepScene(
          {"TutorialTimeLimit", "UI/TutorialMenu/tutorial_time_limit", Step::TimeLimit, Over::Level, "btn_can_do"})
{}

void TutorialTimeLimit::Begin()
{
    OpenHole(LevelScene::Instance()->GetPanTimeLeft());
}

TutorialStar::TutorialStar()
    : TutorialStepScene({"TutorialStar", "UI/TutorialMenu/tutorial_star", Step::Star, Over::Level, "btn_will_do"})
{}

void TutorialStar::Begin()
{
    OpenHole(LevelScene::Instance()->GetPanStarSlider());
}

TutorialFreeTileSideScene::TutorialFreeTileSideScene()
    : TutorialStepScene(
          {"TutorialFreeTileSideScene", "UI/TutorialMenu/tutorial_free_tile_side", Step::FreeTileSide, Over::Level})
{}

void TutorialFreeTileSideScene::Begin()
{
    // Tiles 7 and 14 come first, and their match sets up 10 and 12. Only the second pair carries
    // Finishing(), so both have to be matched in this order.
    LetMatch(7, 14, [this] {
        LetMatch(10, 12, Finishing());
        PlayClip("stay1");
    });
}

TutorialFreeTileTopScene::TutorialFreeTileTopScene()
    : TutorialStepScene(
          {"TutorialFreeTileTopScene", "UI/TutorialMenu/tutorial_free_tile_top", Step::FreeTileTop, Over::Level})
{}

// Two matches in sequence, 40 with 41 and then 20 with 23, the second of which ends the step. The
// second stage reuses the first one's label and swaps its text, where other steps play a clip.
void TutorialFreeTileTopScene::Begin()
{
    LetMatch(40, 41, [this] {
        LetMatch(20, 23, Finishing());
        Require<engine::Label>("str_tutorial_text_8")->SetText(Text("tutorial_text_9"));
    });
}

TutorialHintScene::TutorialHintScene()
    : TutorialStepScene({"TutorialHintScene", "UI/TutorialMenu/tutorial_hint", Step::Hint, Over::Level})
{}

void TutorialHintScene::Begin()
{
    LetUse(LevelScene::Instance()->GetBtnPrompt());
    // The listener is what moves this step on: pressing the button raises TriggerHint, and the
    // event brings the pair that was hinted.
    EventSystem::Instance().AddEventListener(Events::TriggerHint, this, &TutorialHintScene::OnHint);
}

// The pair comes from the event, so unlike the other matching steps this one has no fixed tile
// numbers. Listening stops first, so that a further hint cannot start the second stage again.
void TutorialHintScene::OnHint(std::array<int, 2> tiles)
{
    EventSystem::Instance().RemoveAllEventListener(Events::TriggerHint);
    LetMatch(tiles[0], tiles[1], Finishing());
    PlayClip("in1");
}

TutrorialShopAndNewTile::TutrorialShopAndNewTile()
    : TutorialStepScene({"TutrorialShopAndNewTile", "UI/TutorialMenu/tutorial_shop_and_new_tile", Step::ShopAndNewTile,
                         Over::Map, "btn_cool"})
{}

void TutrorialShopAndNewTile::Begin()
{
    const NodeRef shopButton = MainScene::Current()->GetBtnStore();
    CatchHole(shopButton, [this] {
        // The step opens the shop itself when the button is tapped. The "type" entry makes
        // ShopScene::Enter select the tile sets instead of its default tab, and the dimming then
        // covers the spot where the map button was uncovered.
        SceneManager::Instance().PushScene("ShopScene", {{"type", ShopScene::ShopTab::Tiles}});
        DimAll();
        PlayClip("in1");
    });
    // The offset and the half turn mirror the welcome arrow, which uses +100 and 0 degrees, so
    // this one points from the opposite side.
    AddIndicateArrowWithObject(shopButton, {0, -100}, 180, 1);
}

TutorialAutoHintScene::TutorialAutoHintScene()
    : TutorialStepScene({"TutorialAutoHintScene", "UI/TutorialMenu/tutorial_auto_hint", Step::AutoHint, Over::Level})
{}

void TutorialAutoHintScene::Begin()
{
    // The booster's button and its item type must belong together. The step ends on the event that
    // reports the booster's use, not on the tap itself.
    LetTry(LevelScene::Instance()->GetBtnAutoHint(), ItemType::AutoHint3S);
    FinishOn(Events::TriggerAutoHint);
}

TutorialHighlightScene::TutorialHighlightScene()
    : TutorialStepScene({"TutorialHighlightScene", "UI/TutorialMenu/tutorial_highlight", Step::Highlight, Over::Level})
{}

void TutorialHighlightScene::Begin()
{
    LetTry(LevelScene::Instance()->GetBtnHighlight(), ItemType::ShowBlockedTiles);
    FinishOn(Events::TriggerHighlight);
}

TutorialReshuffleScene::TutorialReshuffleScene()
    : TutorialStepScene({"TutorialReshuffleScene", "UI/TutorialMenu/tutorial_reshuffle", Step::Reshuffle, Over::Level,
                         "btn_good_to_know"})
{}

void TutorialReshuffleScene::Begin()
{
    // The popup comes in the scene data under "scene", and the step cannot begin without it. The
    // handle is captured by value because the callback runs after Begin has returned.
    const auto popup = Data().Get<engine::Handle<LevelFreeShuffle>>("scene");
    CatchHole(popup->GetBtnReshuffle(), [this, popup] {
        // The tap is caught by the tutorial, so the popup's own action is called by hand. The hole
        // then moves to the level's reshuffle button, this time without an action, to show where
        // it is found later.
        popup->OnReshuffle();
        CatchHole(LevelScene::Instance()->GetBtnReshuffle());
        PlayClip("in1");
    });
    AddIndicateArrowWithObject(popup->GetBtnReshuffle(), {200, 35}, 315, 1);
}
