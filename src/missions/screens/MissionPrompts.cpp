/*
 * Places a speech bubble at a given node and fills it for one of two uses: a mission's progress or
 * the place where missions unlock. The base class does the positioning and the closing, while each
 * derived scene passes its cache group, mould and offset to the base constructor. Each derived
 * Enter runs the base Enter first and then sets its own texts.
 */
#include "missions/screens/MissionPrompts.h"

#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "data/tables/PlaceNames.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "missions/MissionTexts.h"
#include "missions/PlayerMissionInfo.h"

#include <fmt/format.h>

using namespace engine;
using namespace Vantrel;

namespace
{

// Offsets in the bubble's local space, added after it has been put on the target node.
constexpr Vec2 kAboveTheIcon{0, 250};
constexpr Vec2 kBelowTheLock{250, -80};

} // namespace

MissionPromptScene::MissionPromptScene(std::string cacheGroupName, std::string mouldPath, Vec2 offset)
    : Popup(std::move(cacheGroupName), std::move(mouldPath)), m_offset(offset)
{}

void MissionPromptScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    const NodeRef bubble = Require("pan_prompt");
    // The order matters: the world position puts the bubble exactly on the target, and only then
    // is the offset added to the resulting local position. Set the other way round, the offset
    // would be overwritten.
    bubble->SetWorldPosition(data.Get<NodeRef>("transform")->WorldPosition());
    bubble->SetLocalPosition(bubble->LocalPosition() + m_offset);
    AddButtonAction(RootObject()->GetComponent<Button>(), CloseIfOpen(false));
}

MissionProgressPromptScene::MissionProgressPromptScene()
    : MissionPromptScene("mission_progress", "UI/ChooseLevelAndLevelWin/mission_progress_prompt", kAboveTheIcon)
{}

void MissionProgressPromptScene::Enter(const SceneData& data)
{
    MissionPromptScene::Enter(data);
    const int slot = data.Get<int>("index");
    const MissionInfo& mission = CurrentAccount().mPlayerMissionInfo().Slot(slot);

    // The board is chosen by slot number, counted from zero, so slot 2 shows "board_prompt_2".
    Require<Image>("img_difficulty")
        ->SetSprite(UIUtils::GetBoardSprite(fmt::format("board_prompt_{}", slot), CacheGroupName()));
    Require<Label>("txt_difficulty")->SetText(MissionTexts::Difficulty(slot));
    Require<Label>("txt_reward_name")->SetText(MissionTexts::RewardName(slot));
    Require<Label>("txt_mission_desc")->SetText(UIUtils::GetMissionDesc(mission));
    // The slider takes the share and the label beside it the count; both are read from the same
    // mission, so they agree.
    Require<Slider>("slider_mission_percent")->SetValue(mission.ProgressShare());
    Require<Label>("txt_mission_percent")->SetText(MissionTexts::ProgressCount(mission));
}

MissionUnlockPromptScene::MissionUnlockPromptScene()
    : MissionPromptScene("mission_unlock", "UI/MainMenu/mission_unlock_prompt", kBelowTheLock)
{}

void MissionUnlockPromptScene::Enter(const SceneData& data)
{
    MissionPromptScene::Enter(data);
    const DataMgr& tables = DataMgr::Instance();
    // The config holds a level, not a city, so the city is looked up through that level's row.
    // Moving the unlock level in the tables changes this text too.
    const int city = tables.Level(tables.GameConfig().missionUnlockLevel).city;
    Require<Label>("txt_mission_unlock_tip")->SetText(Text("mission_unlock_tip", PlaceNames::OfCity(city)));
}
