/*
 * Shows the result of a won level and leads on from it. Enter stores the figures and resets the
 * board, DidIn hands them to LevelWinUpdate once the card is in, and OnWinUpEnd adds the high
 * score badge after that. Every way out ends in Continue, which closes the card and moves
 * LevelFinishStateMachine on; a replay only leaves its level there first.
 */
#include "level/screens/LevelWinScene.h"

#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "level/LevelFinishStateMachine.h"
#include "level/LevelManager.h"
#include "level/LevelResult.h"
#include "level/screens/LevelWinUpdate.h"
#include "social/ranking/RankingPan.h"

#include <algorithm>

using namespace Vantrel;
using engine::Label;

namespace
{

// A player who has won only the first level is led on to the map.
constexpr int kFirstFrontierWithReplay = 2;

} // namespace

LevelWinScene::LevelWinScene() : LevelCard("level_win", "UI/ChooseLevelAndLevelWin/level_win") {}

void LevelWinScene::Create()
{
    LevelCard::Create();
    m_levelWinUpdate = Require<LevelWinUpdate>("pan_common_board");

    for (const std::string_view button : {"btn_publish", "btn_close"})
        AddButtonAction(button, AfterAd(ADManager::AdLocation::Continue, [this] { Continue(); }));
    AddButtonAction("btn_replay", AfterAd(ADManager::AdLocation::Continue, [this] { Replay(); }));
    AddButtonAction("btn_score_detail", [this] { OnScoreDetail(); });
    AddButtonAction("btn_global", [this] { ShowScoreDetail(false); });

    // Clears the event before registering, so that a card built earlier does not answer it as
    // well.
    EventSystem::Instance().RemoveAllEventListener(Events::OnWinUpEnd);
    EventSystem::Instance().AddEventListener(Events::OnWinUpEnd, this, &LevelWinScene::OnWinUpEnd);
}

void LevelWinScene::Enter(const SceneData& data)
{
    LevelCard::Enter(data);
    // Has to come before the lines below, which use the remaining time and the old score.
    ReadResult(data);

    Require<Label>("txt_time_bonus")->SetText(Text("time_bonus", m_remainTime));
    Require<Label>("str_publish")->SetText(Text("continue"));
    Require("btn_replay")->SetActive(CurrentAccount().mPlayerLevelInfo().LevelUnlocked() >= kFirstFrontierWithReplay);
    // Stays hidden, even for a new best, until OnWinUpEnd reveals it.
    Require("img_high_score")->SetActive(false);
    ShowScoreDetail(false);
    m_levelWinUpdate->Reset();

    // The new best is stored already: the row starts from the old one, so that it can be seen to climb.
    Ranking().RefreshData(LevelIndex(), IsNewBest() ? m_oldScore : RankingPan::kStoredScore);
    ShowMissionProgress();
}

// The five figures are read without a fallback, so whoever opens this card must supply them. Only
// the friend's data is optional.
void LevelWinScene::ReadResult(const SceneData& data)
{
    m_score = data.Get<int>("score");
    m_scoreSpeed = data.Get<int>("scoreSpeed");
    m_pairs = data.Get<int>("pairs");
    m_remainTime = data.Get<int>("remainTime");
    m_oldScore = data.Get<int>("oldScore");
    if (data.Has("facebookFriendData"))
        LevelFinishStateMachine::Instance().SetFriendBonusData(data.Get<FacebookFriendPtr>("facebookFriendData"));
}

int LevelWinScene::TimeBonus() const
{
    return m_remainTime * LevelResult::kPointsPerSecondLeft;
}

void LevelWinScene::DidIn()
{
    m_levelWinUpdate->SetTilePrecent(LevelResult::PercentOfPairs(LevelIndex(), m_pairs));
    m_levelWinUpdate->SetScore(static_cast<float>(m_score));
    m_levelWinUpdate->SetRemainTime(m_remainTime);
    m_levelWinUpdate->SetOldScore(static_cast<float>(m_oldScore));
    // A win is shown with at least one star, even when GetStar returns 0 for the pairs removed.
    m_levelWinUpdate->ShowStars(std::max(1, LevelManager::GetStar(LevelIndex(), m_pairs)));
}

void LevelWinScene::OnWinUpEnd()
{
    if (!IsNewBest())
        return;
    const engine::AnimatorRef badge = Require<engine::Animator>("img_high_score");
    badge->SetActive(true);
    badge->Play("in");
    AudioManager::Instance().PlaySoundEffect("new_best");
}

// Splits the score into its sources. m_score already contains the speed bonus, so that is taken
// out of the tile line: 1200 points with a bonus of 200 read as 1000 for tiles and 200 for speed.
// Lines for a bonus of zero are left out.
void LevelWinScene::OnScoreDetail()
{
    std::string lines = Text("tiles_points", m_score - m_scoreSpeed, m_pairs);
    if (m_scoreSpeed > 0)
        lines += Text("tiles_speed_bonus", m_scoreSpeed);
    if (m_remainTime > 0)
        lines += Text("tiles_time_bonus", TimeBonus(), m_remainTime);
    Require<Label>("txt_score_detail")->SetText(lines);
    Require<Label>("txt_total_score")->SetText(Text("total_score", TotalScore()));

    ShowScoreDetail(true);
    LayOutScoreDetail();
}

// The panel wraps its two texts, with the margin that the mould gives the first.
void LevelWinScene::LayOutScoreDetail()
{
    const engine::LabelRef lines = Require<Label>("txt_score_detail");
    const engine::LabelRef total = Require<Label>("txt_total_score");
    // The first text never moves, so its position is a fixed margin and repeated calls give the
    // same layout. Vertical positions fall below zero going down: from a corner at (20, -15) and a
    // first text 100 high, the total goes to (20, -115).
    const engine::Vec2 corner = lines->GetNode().AnchoredPosition();
    total->GetNode().SetAnchoredPosition({corner.x, corner.y - lines->PreferredHeight()});

    const engine::Vec2 margin{corner.x, -corner.y};
    const engine::Vec2 texts{std::max(lines->PreferredWidth(), total->PreferredWidth()),
                             lines->PreferredHeight() + total->PreferredHeight()};
    // The margin counts on both sides: with the corner at (20, -15) and texts measuring 240 by 130
    // together, the panel becomes 280 by 160.
    Require("pan_score_detail")->SetSize(texts + margin * 2);
}

// btn_global is active only together with the panel, and pressing it hides both.
void LevelWinScene::ShowScoreDetail(bool isShown)
{
    Require("pan_score_detail")->SetActive(isShown);
    Require("btn_global")->SetActive(isShown);
}

void LevelWinScene::Continue()
{
    Close();
    LevelFinishStateMachine::Instance().ChangeToNextState();
}

void LevelWinScene::Replay()
{
    // Set before Continue, which makes the state machine take its next step at once.
    LevelFinishStateMachine::Instance().SetReplayData(LevelIndex());
    Continue();
}
