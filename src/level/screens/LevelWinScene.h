#pragma once

#include "level/screens/LevelCard.h"

class LevelWinUpdate;

// The result of a won level: its stars and its score count up, and every way out leads into the after-level queue.
//
// Data: "level", "score" (with the speed bonus, without the time left), "scoreSpeed", "pairs", "remainTime" (seconds)
// and "oldScore", all int; "facebookFriendData" (FacebookFriendPtr) when a friend was on the tiles.
class LevelWinScene final : public LevelCard
{
public:
    LevelWinScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;

private:
    int TimeBonus() const;
    int TotalScore() const { return m_score + TimeBonus(); }
    bool IsNewBest() const { return TotalScore() > m_oldScore; }

    void ReadResult(const Vantrel::SceneData& data);
    void OnWinUpEnd();
    void OnScoreDetail();
    void LayOutScoreDetail();
    void ShowScoreDetail(bool isShown);
    void Continue();
    void Replay();

    int m_score = 0;
    int m_scoreSpeed = 0;
    int m_pairs = 0;
    int m_remainTime = 0;
    int m_oldScore = 0;
    engine::Handle<LevelWinUpdate> m_levelWinUpdate;
};
