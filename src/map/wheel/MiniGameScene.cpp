/*
 * Draws a prize, stores it and then plays a spin that ends on it, so the animation follows the
 * result and never decides it. OnSpin locks the buttons, saves the award and starts the pointer;
 * timed calls lead on to ShowWin and then to the MiniGameResult popup. The buttons stay locked
 * until the next Enter, and closing the result closes this scene.
 */
#include "map/wheel/MiniGameScene.h"

#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Effects.h"
#include "map/wheel/WheelAward.h"

#include <array>

using namespace Vantrel;

namespace
{

constexpr WheelAward Seconds(int amount)
{
    return {MiniGameScene::k_awardTypeTime, amount};
}

constexpr WheelAward kReshuffle{MiniGameScene::k_awardTypeReshuffle, 1};

// Clockwise from where the pointer rests.
constexpr std::array kAwards{Seconds(10), Seconds(30), Seconds(30), Seconds(20), Seconds(30), Seconds(10),
                             Seconds(30), kReshuffle,  Seconds(20), Seconds(20), Seconds(20), Seconds(60)};
// Repeated entries set the odds. With an even draw, 30 seconds has four sectors of twelve, while
// 60 seconds and the reshuffle have one each.
constexpr int kSectorCount = kAwards.size();

constexpr float kFullTurns = 4;
constexpr int kOffCentrePercent = 30; // of a sector, at most
constexpr float kSpinSeconds = 4;
constexpr float kGrowSeconds = 1;
constexpr float kWinScale = 1.5f;
constexpr float kResultDelay = 1.2f;

// Replaces the award held in the record and stamps the time of the spin. It does not save; OnSpin
// does.
void GrantAward(const WheelAward& award)
{
    PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    player.SetLastMiniGameTime(engine::Clock::Instance().Now());
    player.SetMiniGameAwardType(award.type);
    player.SetMiniGameAwardAmount(award.amount);
}

} // namespace

MiniGameScene::MiniGameScene() : Popup(std::string(kCacheGroup), "UI/MiniGame/mini_game") {}

void MiniGameScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", [this] { OnClose(); });
    AddButtonAction("btn_start", [this] { OnSpin(); });
    for (int sector = 0; sector < kSectorCount; ++sector)
        kAwards.at(sector).ShowOn(*this, Holder(sector));
}

void MiniGameScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    // Undoes the growth that ShowWin gave to the last winner. The awards themselves are placed
    // once, in Create.
    for (int sector = 0; sector < kSectorCount; ++sector)
        Holder(sector)->SetUniformScale(1);
    // TurnPointerTo turns by a relative angle, so the pointer lands on the drawn sector only if it
    // starts from 0.
    Require("pan_fortune_pointer")->SetAngle(0);
    SetReady(true);
}

engine::NodeRef MiniGameScene::Holder(int sector) const
{
    // Node names count from 1: sector 0 is "holder1".
    return Require("holder" + std::to_string(sector + 1));
}

void MiniGameScene::SetReady(bool isReady)
{
    Require("btn_start")->SetActive(isReady);
    Require<engine::Button>("btn_close")->SetEnabled(isReady);
    Require<engine::Image>("btn_close")->SetMaterial(isReady ? engine::Material::Default : engine::Material::Gray);
}

void MiniGameScene::OnSpin()
{
    AudioManager::Instance().PlaySoundEffect("spin");
    SetReady(false);

    // Saved before the pointer moves: leaving the game in mid-spin neither loses the prize nor earns another try. The
    // mission that counts spins goes into the same save, since no level follows to save it.
    const int sector = engine::Random::Instance().Range(0, kSectorCount);
    GrantAward(kAwards.at(sector));
    EventSystem::Instance().TriggerEvent(Events::MissionPlayMinigame);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerBaseInfo | SaveMask::PlayerMissionInfo);

    TurnPointerTo(sector);
    // The same length as the pointer's turn, so the win shows as it stops.
    DelayCallFunc(kSpinSeconds, [this, sector] { ShowWin(sector); });
}

void MiniGameScene::TurnPointerTo(int sector)
{
    const int offCentre = engine::Random::Instance().Range(-kOffCentrePercent, kOffCentrePercent);
    const float turns = kFullTurns + (static_cast<float>(sector) + static_cast<float>(offCentre) / 100) / kSectorCount;
    // Negative, to turn clockwise as kAwards is ordered. For sector 3 and an offset of -20, turns
    // is 4 + 2.8 / 12, and the pointer turns 1524 degrees: four full turns and 84, which is 6
    // short of the centre at 90. An offset of 30 is 9 degrees, less than the 15 to the sector's
    // edge.
    engine::Tween::RotateBy(*Require("pan_fortune_pointer"), -360 * turns, kSpinSeconds);
}

void MiniGameScene::ShowWin(int sector)
{
    const engine::NodeRef winner = Holder(sector);
    // Moved behind its siblings in order, so that the growing prize covers its neighbours; the
    // effect goes first among the winner's children, to lie under the prize.
    winner->SetAsLastSibling();
    m_holderAnimEffect = UIUtils::PlayAnimMould(winner, "UI/MiniGame/mini_game_effect", 0, kCacheGroup);
    m_holderAnimEffect->SetAsFirstSibling();
    engine::Tween::ScaleTo(*winner, {kWinScale, kWinScale}, kGrowSeconds);
    AudioManager::Instance().PlaySoundEffect("wheel_end");
    // Slightly longer than kGrowSeconds, so the prize reaches full size before the result covers
    // it.
    DelayCallFunc(kResultDelay, [] { SceneManager::Instance().PushScene("MiniGameResult"); });
}

void MiniGameScene::Exit()
{
    Popup::Exit();
    // The effect hangs on the winner's holder, which outlasts the visit, so it would still be
    // there on the next Enter.
    engine::Destroy(m_holderAnimEffect);
}
