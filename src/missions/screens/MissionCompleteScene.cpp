/*
 * Shows one completed mission with its reward and a share button, and chains to the next completed
 * mission on the way out. Enter stores the slot, the callback and the scene that is current at
 * that moment; DidOut uses the last two to decide what follows. The callback is handed from popup
 * to popup, so it runs when a popup closes and no done mission is left.
 */
#include "missions/screens/MissionCompleteScene.h"

#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "missions/MissionTexts.h"
#include "missions/PlayerMissionInfo.h"
#include "social/Sharing.h"
#include "social/connect/FacebookConnect.h"
#include "tutorials/MissionTutorialManager.h"

#include <fmt/format.h>

using namespace engine;
using namespace Vantrel;

namespace
{

void ShareAward(int slot)
{
    // The share icons count from one while slots count from zero: slot 0 takes "icon_share_32001"
    // and slot 2 takes "icon_share_32003".
    GameUtils::ShareNews(Text("mission_complete_share_title"),
                         Text("mission_complete_share_desc", MissionTexts::RewardName(slot)),
                         fmt::format("icon_share_3200{}", slot + 1));
}

} // namespace

void MissionCompleteScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    m_slot = data.Get<Handle<MissionInfo>>("missionInfo")->Index();
    m_callback = data.GetOr<Action>("callback");
    // DidOut compares against this to tell whether the player is still where the level ended.
    m_screenBelow = SceneManager::Instance().CurrentScene();

    Require<Image>("img_mission_icon")
        ->SetSprite(UIUtils::GetIconSprite(MissionTexts::IconName(m_slot), CacheGroupName()));
    Require<Label>("txt_reward_name")->SetText(MissionTexts::RewardName(m_slot));
    AddButtonAction("btn_publish", [this] { OnPublish(); });
    AddButtonAction("btn_close", CloseIfOpen(false));
    AudioManager::Instance().PlaySoundEffect("mission_complete");
}

void MissionCompleteScene::DidIn()
{
    MissionTutorialManager::Instance().CheckTutorialMissionComplete(Require("border_mission_complete"));
}

void MissionCompleteScene::OnPublish()
{
    // The slot is copied into the callback, so the share text does not depend on this popup's
    // members by the time it runs. Closing comes after sharing, and it is the closing that leads
    // on to DidOut.
    UIUtils::PushFacebookConnectScene([slot = m_slot, close = CloseIfOpen(false)] {
        ShareAward(slot);
        close();
    });
}

void MissionCompleteScene::DidOut()
{
    // This popup goes first, so that freeing its group cannot take the next one along.
    Popup::DidOut();
    // A logout, or sharing as somebody else, has led away from the level: its result has nowhere to go.
    if (SceneManager::Instance().CurrentScene() != m_screenBelow)
        return;

    // The next popup gets the same callback instead of it being run here, which keeps the level's
    // continuation waiting behind the whole chain.
    if (const Handle<MissionInfo> next = CurrentAccount().mPlayerMissionInfo().GetFirstDoneMission())
        SceneManager::Instance().PushScene("MissionCompleteScene", {{"missionInfo", next}, {"callback", m_callback}});
    else if (m_callback)
        m_callback();
}
