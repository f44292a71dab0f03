/*
 * Sets up the in-level screen and shows what LevelManager reports. Enter reads the entry data,
 * registers listeners and runs StartLevel, which resets the display, loads the layout and only
 * then spends a life; Exit unregisters, unloads the level and frees the cache group. A restart in
 * place can call StartLevel again without Enter, so whatever must be fresh for each level belongs
 * there. Effects that may still exist when a level ends go into m_toBeFreedSceneNodes, which is
 * emptied at each start and on exit.
 */
#include "level/screens/LevelScene.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Effects.h"
#include "level/LevelManager.h"
#include "level/LevelNavigation.h"
#include "level/replay/LevelRecorder.h"
#include "level/replay/LevelReplayer.h"
#include "map/wheel/MiniGamePrize.h"
#include "tutorials/MissionTutorialManager.h"
#include "tutorials/TutorialManager.h"

#include <fmt/format.h>

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr float kFloatTextTime = 2;
constexpr float kStarFlashTime = 1;
constexpr float kPrizeShowTime = 1.2f;
constexpr float kPrizeFlightTime = 1.5f;
constexpr int kCitiesPerTrack = 2;

// Kept in Services so that the static Instance() can reach the screen; each new LevelScene puts
// itself here in its constructor.
struct LiveScreen
{
    Handle<LevelScene> scene;
};

// The track changes every two cities by integer division: cities 2 and 3 give 1, which is odd, and
// play "level2"; 0 and 1 give 0, 4 and 5 give 2, and play "level". A level that the tables don't
// have leaves the music as it is.
void PlayMusicOf(int level)
{
    const DataMgr& tables = DataMgr::Instance();
    if (tables.HasLevel(level))
        AudioManager::Instance().PlayBGM(tables.Level(level).city / kCitiesPerTrack % 2 == 1 ? "level2" : "level");
}

} // namespace

Handle<LevelScene> LevelScene::Instance()
{
    return Services::Get<LiveScreen>().scene;
}

LevelScene::LevelScene() : Scene(std::string(kCacheGroup))
{
    Services::Get<LiveScreen>().scene = this;
}

void LevelScene::Create()
{
    CreateFromMould(Canvases::FullScreen, "UI/GameScene/hud");
    m_txtTime = Require<Label>("txt_time");
    m_txtScore = Require<Label>("txt_score");
    m_imgCurrentTile = Require<Image>("img_current_tile");
    m_imgCurrentTileAdd = Require<Image>("img_current_tile_add");
    // Node names count the stars from 1, while m_starBars and ShowStarProgress count from 0.
    for (int star = 1; star <= StarThresholds::kStarCount; ++star)
    {
        m_starBars[star - 1] = {Require<Slider>(fmt::format("slider_star{}", star)),
                                Require<Image>(fmt::format("img_star{}", star)),
                                Require<Label>(fmt::format("txt_star{}_amount", star))};
    }

    AddButtonAction("btn_pause", [] { LevelManager::Instance().PauseLevel(); });
    AddButtonAction("btn_zoom", [] { LevelManager::Instance().OnZoomButton(); });
    CreateItemButtons();
}

void LevelScene::Enter(const SceneData& data)
{
    Scene::Enter(data);
    ReadEntryData(data);
    EventSystem::Instance().AddEventListener(Events::RefreshItemsInLevel, this, &LevelScene::RefreshItemCount);
    EventSystem::Instance().AddEventListener(Events::FocusLost, this, &LevelScene::OnFocusLost);
    EventSystem::Instance().AddEventListener(Events::FocusGained, this, &LevelScene::OnFocusGained);

    // Comes after ReadEntryData, which fills the two arguments, and before ShowUnlockedFeatures,
    // which switches the timer and the item buttons of the level just started.
    StartLevel(m_entryLevel, m_entryAwardTileType);
    TutorialManager::Instance().CheckTutorialUnlock(TutorialRow::kLevelScene, m_entryLevel);
    ShowUnlockedFeatures();
    // A step may ask for a button that works only once, so nothing is to be pressed before it has opened.
    RootObject()->SetInteractive(!TutorialManager::Instance().IsTutorialLevel(m_entryLevel));
    // Registered after StartLevel, so a LevelPlayBegin raised while the level is still loading
    // does not reach this screen.
    EventSystem::Instance().AddEventListener(Events::LevelPlayBegin, this, &LevelScene::OnLevelPlayBegin);
}

void LevelScene::Exit()
{
    Scene::Exit();
    FreeDynamicSceneNodes();
    EventSystem::Instance().RemoveEventListener(Events::RefreshItemsInLevel, this, &LevelScene::RefreshItemCount);
    EventSystem::Instance().RemoveEventListener(Events::FocusLost, this, &LevelScene::OnFocusLost);
    EventSystem::Instance().RemoveEventListener(Events::FocusGained, this, &LevelScene::OnFocusGained);
    LevelManager::Instance().UnloadLevel();
    // Done last, when the level is unloaded and the effects are destroyed: the group holds what
    // this screen and the LevelPopup screens cached under the same name.
    SceneManager::Instance().FreeSceneGroup(kCacheGroup);
}

// Must run before StartLevel, so that the recorder and the replayer are set up by the time
// LevelManager loads the level. Without a "level" entry the level is 0 and the music is left
// alone.
void LevelScene::ReadEntryData(const SceneData& data)
{
    m_entryLevel = data.GetOr("level", 0);
    m_entryAwardTileType = data.GetOr("AwardTileType", TileType::Normal);
    m_isDebug = data.GetOr("debug", false);
    if (data.Has("level"))
        PlayMusicOf(m_entryLevel);

    // The account's replay setting is only the default; a "record" entry in the data overrides it
    // either way.
    const bool isReplayWanted = CurrentAccount().mPlayerBaseInfo().IsInReplayConfig(m_entryLevel);
    LevelRecorder::Instance().SetIsEnabled(data.GetOr("record", isReplayWanted));
    LevelReplayer::Instance().LoadRelayerData(data.GetOr<std::string>("replay"));
}

void LevelScene::ShowUnlockedFeatures()
{
    using enum TutorialInfo::UnlockType;
    const TutorialInfo& tutorial = CurrentAccount().mTutorialInfo();
    LevelManager::Instance().SwitchPlayTimer(tutorial.IsUnlock(TimeLimit));
    SwitchItemIcons(ItemType::Hint, tutorial.IsUnlock(Hint));
    SwitchItemIcons(ItemType::AutoHint3S, tutorial.IsUnlock(AutoHint));
    SwitchItemIcons(ItemType::ShowBlockedTiles, tutorial.IsUnlock(Highlight));
    SwitchItemIcons(ItemType::Shuffle, tutorial.IsUnlock(Reshuffle));
    SwitchItemIcons(ItemType::Add60Seconds, tutorial.IsUnlock(Add60Seconds));
}

// A player who answers a message in another program comes back to the time they left.
void LevelScene::OnFocusLost()
{
    LevelManager::Instance().SetIsAway(true);
}

void LevelScene::OnFocusGained()
{
    LevelManager::Instance().SetIsAway(false);
}

void LevelScene::OnLevelPlayBegin()
{
    // Makes this a one-time step: a restart in place, which does not pass through Enter, will not
    // open the tutorials again. It removes every listener of the event, not just this one.
    EventSystem::Instance().RemoveAllEventListener(Events::LevelPlayBegin);
    RootObject()->SetInteractive(true);
    TutorialManager::Instance().CheckBaseTutorial(TutorialRow::kLevelScene, m_entryLevel);
    MissionTutorialManager::Instance().CheckTutorialInLevel(m_entryAwardTileType);
}

void LevelScene::StartLevel(int level, TileType awardTileType)
{
    InitItemButtons();
    FreeDynamicSceneNodes();
    ResetDisplay();

    LevelLayout layout;
    try
    {
        // Loaded before anything is spent, so that an invalid layout leaves the method with the
        // life count untouched.
        layout = LevelManager::LoadLayout(level);
    }
    catch (const InvalidLayout& error)
    {
        RefuseLevel(level, error.what());
        return;
    }

    CurrentAccount().mPlayerBaseInfo().DecreaseLife();
    // Saved before play begins, so the life stays spent even if the program ends in the middle of
    // the level.
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo);
    LevelManager::Instance().LoadLevel(level, awardTileType, std::move(layout));

    // A restart in place has a new timer, which must agree with the clock on show.
    LevelManager::Instance().SwitchPlayTimer(m_txtTime->GetNode().IsActive());
}

// Called from the catch block while the exception still exists. `reason` is only a view of its
// text, so the message is put together at once and the deferred call owns a copy. Any level loaded
// earlier is unloaded too, as the display has already been reset.
void LevelScene::RefuseLevel(int level, std::string_view reason)
{
    const std::string layoutName = LevelLayout::NameOf(level);
    GameUtils::LogError(fmt::format("layout {} refused: {}", layoutName, reason));
    LevelManager::Instance().UnloadLevel();

    // Later, because the change to this screen ends by closing every popup.
    CallNextFrame([message = Text("level_unavailable", layoutName, reason)] {
        UIUtils::ShowMessageBox(message, {}, UIUtils::PopupOrBackToMainScene);
    });
}

void LevelScene::ResetDisplay()
{
    SetScore(0);
    for (const StarBar& bar : m_starBars)
    {
        bar.slider->SetValue(0);
        bar.star->SetActive(false);
        // Only the first star shows its missing points at the start; ShowStarProgress reveals the
        // next amount as each star is earned.
        bar.amount->SetActive(&bar == &m_starBars.front());
    }
}

void LevelScene::FreeDynamicSceneNodes()
{
    for (NodeRef& node : m_toBeFreedSceneNodes)
        engine::Destroy(node);
    m_toBeFreedSceneNodes.clear();
}

void LevelScene::SetTimer(std::string_view text)
{
    m_txtTime->SetText(text);
}

// The clock text and the "no time limit" picture replace each other. StartLevel reads back whether
// the text is active to set the timer of a restarted level, so hiding the text by another route
// would affect that too.
void LevelScene::HideTime(bool hide)
{
    m_txtTime->SetActive(!hide);
    Require("img_no_time_limit")->SetActive(hide);
}

void LevelScene::PlayAddTimeEffect(int seconds)
{
    const NodeRef effect =
        UIUtils::PlayAnimMould(GetPanTimeLeft(), "UI/GameScene/time_effect", kFloatTextTime, kCacheGroup);
    const LabelRef label = effect->Require<Label>("txt_add_time");
    // The label's text in the mould is itself the pattern into which the seconds are put.
    label->SetText(FormatText(label->Text(), seconds));
}

void LevelScene::SetScore(std::int64_t score)
{
    m_txtScore->SetText(std::to_string(score));
}

void LevelScene::ShowAddScoreSpeed(std::int64_t bonus)
{
    ShowFloatText(fmt::format("+{}", bonus), &m_txtScore->GetNode());
}

void LevelScene::ShowFloatText(std::string_view content, const NodeRef& parent)
{
    UIUtils::PlayAnimMould(parent, "UI/GameScene/float_text", kFloatTextTime, kCacheGroup)
        ->Require<Label>("txt_float")
        ->SetText(content);
}

// Moves the bar and, once no point is left, hands over to the next star. With star 0 and leftPoint
// 0, the first amount disappears, the first star lights up and the second amount appears. No state
// records that a star was earned, so every further call with nothing left plays the flash again.
// An index outside the array throws.
void LevelScene::ShowStarProgress(std::size_t star, float percent, int leftPoint)
{
    const StarBar& bar = m_starBars.at(star);
    bar.slider->SetValue(percent);
    bar.amount->SetText(std::to_string(leftPoint));
    if (leftPoint > 0)
        return;

    bar.amount->SetActive(false);
    bar.star->SetActive(true);
    // The last star has no successor: for star 2 of 3 the test is 3 < 3, and no amount is
    // revealed.
    if (star + 1 < m_starBars.size())
        m_starBars[star + 1].amount->SetActive(true);
    UIUtils::PlayAnimMould(&bar.star->GetNode(), "UI/TutorialMenu/star_flash_effect", kStarFlashTime, kCacheGroup);
}

// Sets both layers of the selected tile. A null add-on, the default, hides the upper layer,
// whereas UpdateCurrentTileset changes the face and leaves the add-on as it was.
void LevelScene::SetCurrentTileSprite(const SpritePtr& face, const SpritePtr& addOn)
{
    UpdateCurrentTileset(face);
    m_imgCurrentTileAdd->SetSprite(addOn);
    m_imgCurrentTileAdd->SetActive(addOn != nullptr);
}

void LevelScene::UpdateCurrentTileset(const SpritePtr& face)
{
    m_imgCurrentTile->SetSprite(face);
}

void LevelScene::ShowMiniGamePrize(int type, int /*amount*/, Action endCallback)
{
    const Handle<MiniGamePrize> prize = CreatePan<MiniGamePrize>(*this, RootObject());
    prize->RefreshData();
    prize->PlayInAnimation();

    const NodeRef badge = prize->ObjectInstance();
    const NodeRef target = type == PlayerBaseInfo::kSecondsAward ? Require("img_clock") : GetBtnReshuffle();
    // Listed so that a level start or an exit during the flight removes the badge as well.
    m_toBeFreedSceneNodes.push_back(badge);
    badge->After(kPrizeShowTime, [prize, badge, target] {
        prize->DisableAnimator();
        // Scaled by width alone, equally on both axes: a badge 240 wide flying to a target 60 wide
        // shrinks to 0.25.
        const float scale = target->Size().x / badge->Size().x;
        // The target sits under another parent, so its world position is converted into the space
        // in which the badge moves.
        Tween::MoveTo(*badge, badge->Parent()->WorldToLocal(target->WorldPosition()), kPrizeFlightTime);
        Tween::ScaleTo(*badge, {scale, scale}, kPrizeFlightTime);
    });
    badge->After(kPrizeShowTime + kPrizeFlightTime, [badge, endCallback = std::move(endCallback)] {
        badge->Destroy();
        endCallback();
    });
}

NodeRef LevelScene::GameArea() const
{
    return Require("pan_game_area");
}

NodeRef LevelScene::GetPanScore() const
{
    return Require("pan_score");
}

NodeRef LevelScene::GetPanTimeLeft() const
{
    return Require("pan_time_left");
}

NodeRef LevelScene::GetPanStarSlider() const
{
    return Require("star_slider");
}
