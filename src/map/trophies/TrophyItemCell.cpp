/*
 * Draws one achievement as won or still locked, by the completion flag in the player's record.
 * RefreshData stores the achievement and sets up the cell; a later press on the icon reads the
 * stored copy to explain a trophy that is won.
 */
#include "map/trophies/TrophyItemCell.h"

#include "data/records/PlayerAchievements.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Sprites.h"

using namespace Vantrel;

namespace
{

constexpr engine::Color kLockedColor{182 / 255.f, 158 / 255.f, 124 / 255.f, 1};

} // namespace

engine::NodeRef TrophyItemCell::Create(Scene& scene, const engine::NodeRef& parent)
{
    const engine::NodeRef root = Instantiate(scene, parent, kMould);
    Scene::AddButtonAction(root, "btn_trophy_icon", [this] { OnShowInfo(); });
    return root;
}

void TrophyItemCell::RefreshData(const Achievement& achievement)
{
    // Must come first, since IsDone and Describe read the member and not the argument.
    m_achievement = achievement;
    const bool isDone = IsDone();
    Require("img_information_icon")->SetActive(isDone);
    Require("txt_name")->SetActive(isDone);
    Require<engine::Label>("txt_name")->SetText(Text("name_" + achievement.Id));
    Require("txt_desp")->SetActive(!isDone);
    Require<engine::Label>("txt_desp")->SetText(Describe("desp_achievement_type"));

    const engine::ImageRef icon = Require<engine::Image>("img_trophy_icon");
    // Material and colour are set in both cases, so a cell refreshed after a win loses its flat
    // locked colour.
    icon->SetMaterial(isDone ? engine::Material::Default : engine::Material::SingleColor);
    icon->SetColor(isDone ? engine::Color{} : kLockedColor);
    icon->SetSprite(UIUtils::GetImageSprite("Trophy", "trophy_" + achievement.Id, OwnerScene().CacheGroupName()));
    icon->SetNativeSize();
}

void TrophyItemCell::OnShowInfo()
{
    if (IsDone())
        UIUtils::ShowTooltips(&OwnerScene(), Require("img_information_icon"), Describe("info_achievement_type"));
}

bool TrophyItemCell::IsDone() const
{
    return CurrentAccount().mPlayerAchievements().GetAchievementCompleteFlag(m_achievement.Id);
}

std::string TrophyItemCell::Describe(std::string_view keyPrefix) const
{
    // The type's number completes the key: type 3 with the prefix "desp_achievement_type" gives
    // "desp_achievement_type3".
    const std::string key = std::string(keyPrefix) + std::to_string(static_cast<int>(m_achievement.Type));
    const std::vector<int>& goal = m_achievement.Params;
    // A goal of two numbers, such as 5 and 20, fills both places of the text; a shorter one passes
    // just Target().
    return goal.size() > 1 ? Text(key, goal[0], goal[1]) : Text(key, m_achievement.Target());
}
