/*
 * Shows one friend's name beside a toggle and reports changes of that toggle through the callback
 * given to RefreshData.
 */
#include "social/gifts/SendSecondsCellPan.h"

#include "engine/ui/Widgets.h"

using namespace Vantrel;

engine::NodeRef SendSecondsCellPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    Instantiate(scene, parent, kMould);
    m_toggleSelect = Require<engine::Toggle>("toggle_select");
    return ObjectInstance();
}

void SendSecondsCellPan::RefreshData(const FacebookFriendData& friendData, std::function<void(bool)> callback)
{
    m_callback = std::move(callback);
    Require<engine::Label>("txt_name")->SetText(friendData.Name);
    Scene::AddToggleAction(m_toggleSelect, m_callback);
}

void SendSecondsCellPan::SetIsOn(bool isOn)
{
    // A box already in the wanted state reports nothing. Otherwise RefreshData must have run
    // before, since calling an empty std::function throws.
    if (m_toggleSelect->IsOn() == isOn)
        return;
    m_toggleSelect->SetOnSilently(isOn);
    m_callback(isOn);
}
