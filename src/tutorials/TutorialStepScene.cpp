#include "tutorials/TutorialStepScene.h"

#include "data/records/PlayerItems.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/events/EventSystem.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "map/MainScene.h"
#include "map/world/MainMap.h"

using namespace Vantrel;
using engine::NodeRef;

namespace
{

constexpr std::string_view kMascotHolder = "pelmuk_holder_";
// A board index that no tile has.
constexpr int kNoSuchTile = 999;

} // namespace

void TutorialStepScene::Create()
{
    CreateFromMould(Canvases::Topmost, m_script.layout);
    m_panBg = Require("pan_bg");
    PlaceMascots();
}

// The layout names the poses it wants by its holders.
void TutorialStepScene::PlaceMascots()
{
    std::vector<NodeRef> holders;
    RootObject()->Visit(true, [&](engine::Node& node) {
        if (node.Name().starts_with(kMascotHolder))
            holders.emplace_back(&node);
    });
    for (const NodeRef& holder : holders)
        InstantiateMould(holder, "UI/PelmukAnimation/pelmuk_" + holder->Name().substr(kMascotHolder.size()));
}

void TutorialStepScene::Enter(const SceneData& data)
{
    Scene::Enter(data);
    m_data = data;
    m_screenBelow = SceneManager::Instance().CurrentScene();
    DimAll();
    HoldScreenBelow(true);
    MakeWayForMessages();
    LeaveWithScreenBelow();
    if (!m_script.finishButton.empty())
        AddButtonAction(m_script.finishButton, Finishing());
}

void TutorialStepScene::DidIn()
{
    if (IsOverItsScreen())
        Begin();
}

void TutorialStepScene::Finish()
{
    DimAll();
    SceneManager::Instance().RemoveTopmostScene(m_script.className);
    Record();
}

engine::Action TutorialStepScene::Finishing()
{
    return Guard([this] { Finish(); });
}

void TutorialStepScene::FinishOn(std::string_view eventName)
{
    m_finishingEvent = eventName;
    EventSystem::Instance().AddEventListener(eventName, this, &TutorialStepScene::OnFinishingEvent);
}

void TutorialStepScene::OnFinishingEvent()
{
    EventSystem::Instance().RemoveAllEventListener(m_finishingEvent);
    Finish();
}

void TutorialStepScene::Record() const
{
    if (const auto* step = std::get_if<TutorialInfo::TutorialStep>(&m_script.step))
    {
        CurrentAccount().mTutorialInfo().SetFinish(*step);
        // A step's starter items are kept with it: it will never give them again.
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::TutorialInfo | SaveMask::PlayerItems);
    }
    else if (const auto* missionStep = std::get_if<MissionTutorialInfo::TutorialStep>(&m_script.step))
    {
        CurrentAccount().mMissionTutorialInfo().SetFinish(*missionStep);
        PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::MissionTutorialInfo);
    }
}

void TutorialStepScene::DidOut()
{
    HoldScreenBelow(false);
    RemoveAlphaBg();
    Hide();
    if (IsOverItsScreen())
        AfterOut();
    SceneManager::Instance().FreeSceneGroup(kCacheGroup);
}

void TutorialStepScene::AfterOut()
{
    if (const auto callback = m_data.GetOr<engine::Action>("callback"))
        callback();
}

void TutorialStepScene::HoldScreenBelow(bool isHeld) const
{
    if (const auto map = MainScene::Current(); map && m_script.over == Over::Map)
        map->MainMap().SetShowIndicateArrow(!isHeld);
    if (m_script.over != Over::Level && m_script.over != Over::UntimedLevel)
        return;

    const int tile = isHeld ? kNoSuchTile : Level::kNoTutorialTile;
    if (const auto level = LevelManager::Instance().CurrentLevel())
        level->SetTutorialClickTiles(tile, tile);
    // A dead end can bring its step before the time limit has been taught.
    const bool isTimed = CurrentAccount().mTutorialInfo().IsUnlock(TutorialInfo::UnlockType::TimeLimit);
    if (const auto timer = LevelManager::Instance().PlayTimer(); timer && m_script.over == Over::Level)
        timer->SetIsDisabled(isHeld || !isTimed);
}

// A message box, say of a failed login, would cover the hole while the step covered the box's button.
void TutorialStepScene::MakeWayForMessages()
{
    RootObject()->EveryFrame([overlay = Require("overlay")] {
        overlay->SetActive(!SceneManager::Instance().TopSceneName().starts_with("MessageBox"));
        return true;
    });
}

// A logout changes the screen under the step, which then goes unfinished and comes again another time.
void TutorialStepScene::LeaveWithScreenBelow()
{
    RootObject()->EveryFrame([this] {
        if (IsOverItsScreen())
            return true;
        SceneManager::Instance().RemoveTopmostScene(m_script.className);
        return false;
    });
}

bool TutorialStepScene::IsOverItsScreen() const
{
    return SceneManager::Instance().CurrentScene() == m_screenBelow;
}

void TutorialStepScene::ClearDimming()
{
    RemoveAlphaBg();
    RemoveAlphaBgWithObject();
    RemoveIndicateArrowWithObject();
}

void TutorialStepScene::DimAll()
{
    ClearDimming();
    AddAlphaBg();
}

void TutorialStepScene::OpenHole(const NodeRef& object)
{
    CatchHole(object, nullptr);
}

void TutorialStepScene::LetUse(const NodeRef& button)
{
    OpenHole(button);
    AddIndicateArrowWithObject(button, {-100, 0}, 90, 1.5f);
}

// A booster's starter items are given once, and she may hold none of them when its step comes: she spent them after a
// stop inside the step, or they were given on another device. A tap on the button with none of the booster would
// offer it for sale beneath the step, so the step lends her one for that tap alone instead. The tap spends it at once,
// or the step takes it back, so that no save ever holds it.
void TutorialStepScene::LetTry(const NodeRef& button, std::string_view itemId)
{
    if (CurrentAccount().mPlayerItems().GetItemCount(itemId) > 0)
        return LetUse(button);

    CatchHole(button, [button, itemId] {
        const auto press = button ? button->GetComponent<engine::Button>() : nullptr;
        if (!press)
            return;
        PlayerItems& items = CurrentAccount().mPlayerItems();
        const int held = items.GetItemCount(itemId);
        items.SetItemCount(itemId, held + 1);
        press->OnTap();
        if (items.GetItemCount(itemId) > held)
            items.SetItemCount(itemId, held);
    });
    AddIndicateArrowWithObject(button, {-100, 0}, 90, 1.5f);
}

void TutorialStepScene::CatchHole(const NodeRef& object, engine::Action onTap)
{
    ClearDimming();
    AddAlphaBgWithObject(object, 1, std::move(onTap));
}

void TutorialStepScene::LetMatch(int tile1, int tile2, engine::Action onMatched)
{
    ClearDimming();
    AddAlphaBgWithTiles(tile1, tile2, std::move(onMatched));
    LevelManager::Instance().CurrentLevel()->SetTutorialClickTiles(tile1, tile2);
}

void TutorialStepScene::PlayClip(std::string_view clip)
{
    RootAnimator()->Play(clip);
}
