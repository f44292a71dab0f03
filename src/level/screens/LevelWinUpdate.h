#pragma once

#include "engine/scene/Component.h"

// The count-up of the win popup: the stars and the share of pairs, then the time bonus flowing into the score. The
// clips of its node move it on by their events, and the leaderboard follows it by the events that it fires.
class LevelWinUpdate final : public engine::Component
{
public:
    enum class LevelWinState
    {
        Start,
        GetStar,
        WinBonusUp,
        WinBonusUpdate,
        WinBonusDown,
        WinUp
    };

    LevelWinState mLevelWinState() const { return m_state; }

    // Clamped to 0..100.
    void SetTilePrecent(int percent);
    // Without the time bonus.
    void SetScore(float score);
    void SetRemainTime(int seconds);
    void SetOldScore(float score) { m_oldScore = score; }

    void Reset();
    // Starts the count-up.
    void ShowStars(int stars);

    void OnCreate() override;
    void OnFrame() override;
    bool OnMessage(std::string_view name, std::string_view argument) override;

private:
    void Play(std::string_view clip, LevelWinState state);
    void CountPercent();
    void FlowBonus();
    void ShowPercent(float percent);
    void ShowScores();
    bool IsNewBest() const { return m_oldScore < m_scoreOriginal + m_remainScoreOriginal; }

    void OnGetStarEnd();
    void OnWinBonusUpEnd();
    void OnWinUpEnd();

    LevelWinState m_state = LevelWinState::Start;
    float m_tilePrecent = 0;
    float m_currentTilePrecent = 0;
    float m_score = 0; // as shown
    float m_scoreOriginal = 0;
    float m_oldScore = 0;
    float m_remainScore = 0; // the part of the bonus that has yet to flow
    float m_remainScoreOriginal = 0;

    engine::LabelRef m_txtTilesPercent;
    engine::LabelRef m_txtScore;
    engine::LabelRef m_txtBonusScore;
    engine::AnimatorRef m_animator;
};
