/*
 * Shows a level as separate pieces that a clip can animate. RefreshData sets the pieces to the
 * level's condition, PlayerAnimation then puts the icon in another node's place and starts the
 * clip, and RemoveAnimation hides and detaches it until the next one.
 */
#include "map/world/LevelIconPan.h"

#include "engine/ui/Widgets.h"
#include "map/world/LevelCondition.h"

namespace
{

constexpr int kMaxStars = 3;

} // namespace

engine::NodeRef LevelIconPan::Create(Vantrel::Scene& scene, const engine::NodeRef& parent)
{
    return Instantiate(scene, parent, "UI/MainScene/level_icon");
}

void LevelIconPan::RefreshData(int index)
{
    using enum LevelCondition::State;
    const LevelCondition condition = LevelCondition::Of(index);

    // The locked picture stays under the one to beat, which grows over it when the level opens.
    Require("img_state1")->SetActive(condition.state != Best);
    Require("img_state2")->SetActive(condition.state == ToBeat);
    Require("img_state3")->SetActive(condition.state == Best);

    const engine::LabelRef txtLevel = Require<engine::Label>("txt_level");
    txtLevel->SetActive(condition.IsOpen());
    // Levels count from 0, so index 0 reads 1.
    txtLevel->SetText(std::to_string(index + 1));

    Require("pan_star")->SetActive(condition.hasResult);
    // With 2 stars, the first two pictures show and the third does not.
    for (int star = 1; star <= kMaxStars; ++star)
        Require("img_star" + std::to_string(star))->SetActive(condition.stars >= star);
    SetMissionCheckEnable(condition.isMissionLevel);
}

void LevelIconPan::SetMissionCheckEnable(bool isEnable)
{
    Require("img_mission_check")->SetActive(isEnable);
}

void LevelIconPan::PlayerAnimation(std::string_view name, const engine::NodeRef& node)
{
    // The local position is relative to the parent, so the node's parent is taken over as well.
    ObjectInstance()->SetParent(node->Parent());
    ObjectInstance()->SetLocalPosition(node->LocalPosition());
    SetActive(true);
    Require<engine::Animator>("game_object")->Play(name);
}

void LevelIconPan::RemoveAnimation()
{
    SetActive(false);
    ObjectInstance()->SetParent({});
}
