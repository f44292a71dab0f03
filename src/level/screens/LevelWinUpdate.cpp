/*
 * Counts up the result of a won level and tells the leaderboard about it by events. The setters
 * fill in the numbers first, then ShowStars plays the star clip, and from there each clip's
 * closing message, received in OnMessage, picks the next step. With a time bonus the path is
 * bonus_up, the flow of points in OnFrame, then bonus_down; without one it is the single clip
 * "up". Both paths end by firing OnWinUpEnd.
 */
#include "level/screens/LevelWinUpdate.h"

#include "engine/scene/Time.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "level/LevelResult.h"

#include <algorithm>

using namespace Vantrel;
using enum LevelWinUpdate::LevelWinState;

namespace
{

constexpr float kPercentSeconds = 0.3f;
constexpr float kBonusSeconds = 1;

// Cuts off the fraction instead of rounding, so a count shows a number only once it is reached:
// 99.9 gives "99".
std::string Truncated(float number)
{
    return std::to_string(static_cast<int>(number));
}

// The std::any keeps the exact type it is given, so the scores travel as float.
void Fire(std::string_view event, const std::any& argument = {})
{
    EventSystem::Instance().TriggerEvent(event, argument);
}

} // namespace

void LevelWinUpdate::OnCreate()
{
    m_txtTilesPercent = GetNode().Require<engine::Label>("txt_tiles_percent");
    m_txtScore = GetNode().Require<engine::Label>("txt_score");
    m_txtBonusScore = GetNode().Require<engine::Label>("txt_bonus_score");
    m_animator = GetNode().GetComponent<engine::Animator>();
}

void LevelWinUpdate::SetTilePrecent(int percent)
{
    m_tilePrecent = static_cast<float>(std::clamp(percent, 0, 100));
    m_currentTilePrecent = 0;
}

void LevelWinUpdate::SetScore(float score)
{
    m_score = m_scoreOriginal = score;
}

void LevelWinUpdate::SetRemainTime(int seconds)
{
    m_remainScore = m_remainScoreOriginal = static_cast<float>(seconds * LevelResult::kPointsPerSecondLeft);
}

void LevelWinUpdate::Reset()
{
    ShowPercent(0);
    Play("start", Start);
}

void LevelWinUpdate::ShowStars(int stars)
{
    Play("get_star_" + std::to_string(stars), GetStar);
}

void LevelWinUpdate::Play(std::string_view clip, LevelWinState state)
{
    m_animator->Play(clip);
    m_state = state;
}

void LevelWinUpdate::OnFrame()
{
    if (m_state == GetStar)
        CountPercent();
    else if (m_state == WinBonusUpdate)
        FlowBonus();
}

// Shows the value before stepping it, so the first frame reads 0%. OnGetStarEnd writes the final
// value, whatever the frame rate left here.
void LevelWinUpdate::CountPercent()
{
    ShowPercent(m_currentTilePrecent);
    const float step = m_tilePrecent / kPercentSeconds * engine::Time::Delta();
    m_currentTilePrecent = std::min(m_currentTilePrecent + step, m_tilePrecent);
}

void LevelWinUpdate::FlowBonus()
{
    // The step is a share of the whole bonus, so any bonus takes about kBonusSeconds. With 500
    // points and frames of 0.25 s it is 125: four frames bring the rest to 0, and the fifth finds
    // 0 < 125 and closes the flow with exact sums.
    const float step = m_remainScoreOriginal / kBonusSeconds * engine::Time::Delta();
    if (m_remainScore < step)
    {
        m_remainScore = 0;
        m_score = m_scoreOriginal + m_remainScoreOriginal;
        Play("bonus_down", WinBonusDown);
        Fire(Events::DoRankingChangeAnimation);
    }
    else
    {
        m_remainScore -= step;
        m_score += step;
    }

    ShowScores();
    if (IsNewBest())
        Fire(Events::UpdateSelfScore, m_score);
}

void LevelWinUpdate::ShowPercent(float percent)
{
    m_txtTilesPercent->SetText(Truncated(percent) + "%");
}

void LevelWinUpdate::ShowScores()
{
    m_txtScore->SetText(Truncated(m_score));
    m_txtBonusScore->SetText(Truncated(m_remainScore));
}

bool LevelWinUpdate::OnMessage(std::string_view name, std::string_view argument)
{
    if (name == "OnGetStarEnd")
        OnGetStarEnd();
    else if (name == "OnWinBonusUpEnd")
        OnWinBonusUpEnd();
    else if (name == "OnWinBonusDownEnd")
        Fire(Events::OnWinUpEnd);
    else if (name == "OnWinUpEnd")
        OnWinUpEnd();
    else if (name == "PlaySound")
        AudioManager::Instance().PlaySoundEffect(argument);
    else
        return false;
    return true;
}

void LevelWinUpdate::OnGetStarEnd()
{
    ShowPercent(m_tilePrecent);
    ShowScores();
    if (m_remainScore > 0)
        Play("bonus_up", WinBonusUp);
    else
        Play("up", WinUp);
}

void LevelWinUpdate::OnWinBonusUpEnd()
{
    // No clip starts here; the state alone lets OnFrame begin the flow. m_score still lacks the
    // bonus, which follows through UpdateSelfScore.
    m_state = WinBonusUpdate;
    if (IsNewBest())
        Fire(Events::UpdateRankingCellData, m_score);
}

void LevelWinUpdate::OnWinUpEnd()
{
    if (IsNewBest())
    {
        Fire(Events::UpdateRankingCellData, m_score);
        Fire(Events::DoRankingChangeAnimation);
    }
    Fire(Events::OnWinUpEnd);
}
