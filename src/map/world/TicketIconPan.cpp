/*
 * Draws a city's gate from the account's unlock record: the doors, the ticket slots and the heads
 * of known senders. Create must run first, as it finds the button that the other two methods use.
 * RefreshData redraws everything; UpdateEnable calls it just when the city's shut state differs
 * from the button's.
 */
#include "map/world/TicketIconPan.h"

#include "data/records/CityUnlockInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "map/cities/GateTickets.h"
#include "online/facebook/FacebookPictureLoader.h"

using namespace Vantrel;
using GateTickets::SlotName;

namespace
{

bool IsShut(int city)
{
    return CurrentAccount().mCityUnlockInfo().CityUnlocked() < city;
}

} // namespace

engine::NodeRef TicketIconPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    const engine::NodeRef root = Instantiate(scene, parent, "UI/MainScene/ticket_icon");
    m_btnBase = root->GetComponent<engine::Button>();
    return root;
}

void TicketIconPan::RefreshData(int city, engine::Action callback)
{
    const bool isShut = IsShut(city);
    const std::vector<std::string> tickets = CurrentAccount().mCityUnlockInfo().TicketSenders(city);
    const FacebookFriendList senders = GateTickets::KnownSenders(tickets);
    for (std::size_t slot = 0; slot < CityUnlockInfo::kTicketsNeeded; ++slot)
    {
        const bool isWaiting = isShut && slot >= tickets.size();
        Require(SlotName("img_wait_friend", slot))->SetActive(isWaiting);
        Require(SlotName("img_invite_friends_succeed", slot))->SetActive(!isWaiting);

        const engine::ImageRef head = Require<engine::Image>(SlotName("img_friend_head", slot));
        // Senders can be fewer than tickets: with two tickets and one known sender, both slots are
        // marked but only the first has a head.
        head->SetActive(slot < senders.size());
        if (slot < senders.size())
            FacebookPictureLoader::Instance().LoadPictureInto(head, senders[slot]->Url);
    }

    Require("img_doors")->SetActive(isShut);
    m_btnBase->SetEnabled(isShut);
    if (callback)
        Scene::AddButtonAction(m_btnBase, std::move(callback));
}

void TicketIconPan::UpdateEnable(int city)
{
    // The enabled flag doubles as the record of what was last drawn. A new ticket for a city that
    // stays shut changes nothing here.
    if (m_btnBase->IsEnabled() != IsShut(city))
        RefreshData(city);
}
