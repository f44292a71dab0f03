/*
 * Draws a level as one button with one picture, redrawn only when its index or condition changes.
 * For a clip it turns transparent and lets the map's shared animated icon play in its place, then
 * comes back after the clip's listed length.
 */
#include "map/world/LevelIconSinglePan.h"

#include "engine/ui/Widgets.h"
#include "framework/DelayedCalls.h"
#include "framework/ui/Sprites.h"
#include "map/MainScene.h"
#include "map/world/MainMap.h"

using namespace Vantrel;

namespace
{

float SecondsOf(std::string_view clip)
{
    constexpr std::pair<std::string_view, float> kLengths[] = {
        {"level_icon_star1", 0.75f},
        {"level_icon_star2", 1.1f},
        {"level_icon_star3", 1.42f},
        {LevelIconSinglePan::kNewOpenClip, 1.0f},
        {LevelIconSinglePan::kCheckClip, LevelIconSinglePan::kCheckSeconds}};

    for (const auto& [name, seconds] : kLengths)
        if (name == clip)
            return seconds;
    // A clip that is not listed gives no delay to wait for.
    return 0;
}

} // namespace

engine::NodeRef LevelIconSinglePan::Create(Scene& scene, const engine::NodeRef& parent)
{
    const engine::NodeRef root = Instantiate(scene, parent, "UI/MainScene/level_icon_single");
    m_btnBase = root->GetComponent<engine::Button>();
    m_imgBase = root->GetComponent<engine::Image>();
    m_txtLevel = Require<engine::Label>("txt_level");
    return root;
}

void LevelIconSinglePan::RefreshData(int index, engine::Action callback)
{
    // This comes before the early return, so a new callback is taken even when the picture need
    // not change.
    if (callback)
        Scene::AddButtonAction(m_btnBase, std::move(callback));

    const LevelCondition condition = LevelCondition::Of(index);
    // m_condition is empty until the first call, so that one draws even for index 0.
    if (index == m_index && condition == m_condition)
        return;

    m_index = index;
    m_condition = condition;
    m_btnBase->SetEnabled(condition.IsOpen());
    m_txtLevel->SetActive(condition.IsOpen());
    m_txtLevel->SetText(std::to_string(index + 1));
    ShowPicture(condition);
}

void LevelIconSinglePan::ShowPicture(const LevelCondition& condition)
{
    m_imgBase->SetSprite(UIUtils::GetIconSprite(condition.SpriteName(), OwnerScene().CacheGroupName()));
}

void LevelIconSinglePan::SetMissionCheckEnable(bool isEnable)
{
    MainScene::Current()->MainMap().SetMissionCheckEnable(isEnable);

    // The change goes into a copy. As m_condition stays the same, the next RefreshData finds
    // nothing new and leaves this picture up.
    LevelCondition shown = m_condition.value_or(LevelCondition{});
    shown.isMissionLevel = isEnable;
    ShowPicture(shown);
}

void LevelIconSinglePan::PlayerAnimation(std::string_view name)
{
    const engine::Handle<MainMap> map = &MainScene::Current()->MainMap();
    // Hidden by alpha and not by SetActive, because the map's next update would activate an
    // inactive icon in view again.
    ObjectInstance()->SetAlpha(0);
    map->PlayerAnimationAt(m_index, name, ObjectInstance());

    GameUtils::DelayCallAction(SecondsOf(name), Guard([this, map] {
                                   map->RemoveAnimation();
                                   ObjectInstance()->SetAlpha(1);
                               }));
}
