#pragma once

#include "framework/scenes/Popup.h"
#include "online/ads/ADManager.h"

class MissionPan;
class RankingPan;

// What the popups before and after a level share: the level's name, its friends leaderboard and the missions strip.
//
// Data: "level" (int).
class LevelCard : public Vantrel::Popup
{
public:
    ~LevelCard() override;

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;
    void Destroy() override;

protected:
    LevelCard(std::string cacheGroupName, std::string mouldPath);

    int LevelIndex() const { return m_level; }
    RankingPan& Ranking() const { return *m_rankingPan; }
    MissionPan& Missions() const { return *m_missionPan; }

    // For a result: the missions can be read, not chosen, and their tutorial may point at them.
    void ShowMissionProgress();
    // A button's action: the ad that may be due, then the step, unless another button has closed the popup by then.
    engine::Action AfterAd(ADManager::AdLocation location, engine::Action step);
    // Asks for lives, with the action to run once they are bought.
    static void OfferLives(engine::Action onBought);

private:
    int m_level = 0;
    engine::Owned<RankingPan> m_rankingPan;
    engine::Owned<MissionPan> m_missionPan;
};
