#include "map/world/TicketIconPan.h"

#include "data/records/CityUnlockInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Widgets.h"
#include "online/facebook/FacebookManager.h"
#include "online/facebook/FacebookPictureLoader.h"
#include "online/server/HttpClient.h"

using namespace Vantrel;

namespace
{

bool IsShut(int city)
{
    return CurrentAccount().mCityUnlockInfo().CityUnlocked() < city;
}

std::string SlotName(std::string_view prefix, std::size_t slot)
{
    return std::string(prefix) + std::to_string(slot + 1);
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
    const std::size_t tickets = CurrentAccount().mCityUnlockInfo().TicketSenders(city).size();
    for (std::size_t slot = 0; slot < CityUnlockInfo::kTicketsNeeded; ++slot)
    {
        const bool isWaiting = isShut && slot >= tickets;
        Require(SlotName("img_wait_friend", slot))->SetActive(isWaiting);
        Require(SlotName("img_invite_friends_succeed", slot))->SetActive(!isWaiting);
        Require(SlotName("img_friend_head", slot))->SetActive(false);
    }
    if (HttpClient::IsReachable())
        ShowSenders(city);

    Require("img_doors")->SetActive(isShut);
    m_btnBase->SetEnabled(isShut);
    if (callback)
        Scene::AddButtonAction(m_btnBase, std::move(callback));
}

void TicketIconPan::ShowSenders(int city)
{
    std::size_t slot = 0;
    for (const std::string& id : CurrentAccount().mCityUnlockInfo().TicketSenders(city))
    {
        const FacebookFriendPtr sender = FacebookManager::Instance().GetFriendById(id);
        if (!sender || slot == CityUnlockInfo::kTicketsNeeded)
            continue;

        const engine::ImageRef head = Require<engine::Image>(SlotName("img_friend_head", slot++));
        head->SetActive(true);
        FacebookPictureLoader::Instance().LoadPictureInto(head, sender->Url);
    }
}

void TicketIconPan::UpdateEnable(int city)
{
    if (m_btnBase->IsEnabled() != IsShut(city))
        RefreshData(city);
}
