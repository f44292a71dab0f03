/*
 * Binds one friend to a tick box whose changes by the player go to the callback, while the
 * picker's own changes stay silent.
 */
#include "social/picker/FriendsHeadCellPan.h"

#include "engine/ui/Widgets.h"
#include "social/Friends.h"

using namespace Vantrel;

engine::NodeRef FriendsHeadCellPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    Instantiate(scene, parent, kMould);
    // Kept here because RefreshData and SetToggleOn use it, so Create must come first.
    m_toggleSelected = Require<engine::Toggle>("toggle_selected");
    return ObjectInstance();
}

void FriendsHeadCellPan::RefreshData(const FacebookFriendData& friendData, std::function<void(bool)> callback)
{
    SetToggleOn(true);
    Scene::AddToggleAction(m_toggleSelected, std::move(callback));
    Require<engine::Label>("txt_name")->SetText(friendData.Name);
    Friends::ShowPicture(Require<engine::Image>("img_friends_head"), friendData.Url);
}

void FriendsHeadCellPan::SetToggleOn(bool isOn)
{
    m_toggleSelected->SetOnSilently(isOn);
}
