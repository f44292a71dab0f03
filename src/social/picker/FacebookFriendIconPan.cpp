/*
 * Shows one friend as an icon that can also serve as an on-off button, with the tint telling its
 * state.
 */
#include "social/picker/FacebookFriendIconPan.h"

#include "engine/ui/Widgets.h"
#include "social/Friends.h"

using namespace Vantrel;

namespace
{

constexpr engine::Color kSelectedTint{0, 1, 0, 1};
constexpr engine::Color kDeselectedTint{0, 0, 1, 1};

} // namespace

engine::NodeRef FacebookFriendIconPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    m_isSelected = false;
    return Instantiate(scene, parent, "UI/Facebook/facebook_friend_icon");
}

void FacebookFriendIconPan::RefreshData(const FacebookFriendData& friendData, engine::Action callback)
{
    Require<engine::Label>("txt_name")->SetText(friendData.FirstName);
    Friends::ShowPicture(Require<engine::Image>("img_picture"), friendData.Url);
    // Without a callback the icon is for display only, and a press is given no action here.
    if (!callback)
        return;

    Scene::AddButtonAction(ObjectInstance()->GetComponent<engine::Button>(), [this, callback = std::move(callback)] {
        // The state flips before the callback runs, so a callback that reads IsSelected sees the
        // new value.
        m_isSelected = !m_isSelected;
        ObjectInstance()->GetComponent<engine::Image>()->SetColor(m_isSelected ? kSelectedTint : kDeselectedTint);
        callback();
    });
}
