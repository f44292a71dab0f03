/*
 * Builds and fills the parts shared by the popups around a level. Create makes both pans, and it
 * must have run before Ranking or Missions is used, since they dereference the pointers. Enter
 * stores the level that derived popups then read, so they call it first.
 */
#include "level/screens/LevelCard.h"

#include "data/tables/PlaceNames.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "missions/cells/MissionPan.h"
#include "social/ranking/RankingPan.h"
#include "tutorials/MissionTutorialManager.h"

using namespace Vantrel;

namespace
{

// The panel of the lives popup that offers to buy and play at once.
constexpr int kBuyAndPlayPanel = 1;

} // namespace

LevelCard::LevelCard(std::string cacheGroupName, std::string mouldPath)
    : Popup(std::move(cacheGroupName), std::move(mouldPath))
{}

// Defined here, where both pans are complete types; the header merely declares them.
LevelCard::~LevelCard() = default;

void LevelCard::Create()
{
    Popup::Create();

    m_rankingPan = engine::MakeOwned<RankingPan>();
    m_rankingPan->Create(*this, RootObject());

    // The holder only lends its position: the pan becomes its sibling, not its child.
    const engine::NodeRef holder = Require("holder_mission_pan");
    m_missionPan = engine::MakeOwned<MissionPan>();
    m_missionPan->Create(*this, holder->Parent())->SetAnchoredPosition(holder->AnchoredPosition());
}

void LevelCard::Enter(const SceneData& data)
{
    Popup::Enter(data);
    m_level = data.Get<int>("level");
    Require<engine::Label>("txt_level_name")->SetText(PlaceNames::OfLevel(m_level));
    Require<engine::Label>("txt_level_number")->SetText(std::to_string(m_level + 1));
    Require("btn_invite_friends")->SetActive(false);
}

void LevelCard::ShowMissionProgress()
{
    m_missionPan->RefreshData(false);
    MissionTutorialManager::Instance().CheckTutorialLevelEnd(Require("border_mission"));
}

engine::Action LevelCard::AfterAd(ADManager::AdLocation location, engine::Action step)
{
    // The ad's result is ignored, so the step follows whatever the ad reports.
    const auto onAdOver = Guard([this, step](bool) {
        if (IsOpen())
            step();
    });
    return [location, onAdOver] { ADManager::Instance().ShowInterstitial(location, onAdOver); };
}

void LevelCard::OfferLives(engine::Action onBought)
{
    SceneManager::Instance().PushScene("AskForLifeScene",
                                       {{"type", kBuyAndPlayPanel}, {"callback", std::move(onBought)}});
}

void LevelCard::DidOut()
{
    // Only the list goes; the pan stays until Destroy.
    m_rankingPan->UnloadList();
    Popup::DidOut();
}

void LevelCard::Destroy()
{
    // The pan is missing if Create has not run.
    if (m_missionPan)
        m_missionPan->Destroy();
    m_missionPan.reset();
    m_rankingPan.reset();
    Popup::Destroy();
}
