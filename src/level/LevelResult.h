#pragma once

#include "data/records/PlayActions.h"
#include "online/facebook/FacebookFriendData.h"

#include <memory>

namespace Vantrel::inline Core
{
class CountDownTimer;
}
class Level;
class LocalAccount;

// How a level has ended, and all that follows from it. It is won when its star points earn a star, whatever the way
// out: quitting or running out of time with enough pairs is a win.
class LevelResult
{
public:
    static constexpr int kPointsPerSecondLeft = 10;

    // The share of the level's pairs, rounded up. Star tiles can take it past 100.
    static int PercentOfPairs(int levelIndex, int pairs);

    LevelResult(int levelIndex, ExitType exitType, const Level& board, const Vantrel::CountDownTimer& playTimer);

    // Tells the missions, writes the records and saves them, leaves word for the main screen and sends the news to
    // the game server.
    void Record();

    // Any completed missions first, then the win or lose popup.
    void Show() const;

private:
    bool IsWin() const { return m_stars >= 1; }
    int FinalScore() const { return m_score + m_remainTime * kPointsPerSecondLeft; }
    int ProgressPercent() const { return PercentOfPairs(m_levelIndex, m_pairs); }

    void ReportPlayToMissions() const;
    void NoteWin() const;
    void NoteLoss() const;
    void NotePaidAttempt(ExitType exitType) const;
    void QueueFriendPassed() const;
    void PrepareMainScreen() const;
    void RewardWin() const;
    void CountFailure() const;
    void Synchronise() const;
    void PushResultPopup() const;

    std::shared_ptr<LocalAccount> m_account;
    int m_levelIndex;
    ExitType m_exitType;
    int m_scoreSpeed;
    int m_score; // without the seconds left
    int m_pairs; // star points
    int m_stars;
    int m_remainTime; // seconds
    int m_secondsPlayed;
    int m_oldScore;
    int m_oldStars;
    FacebookFriendPtr m_friendData;
};
