/*
 * Offers the friends not yet asked for a ticket to one city, and notes whom the player asks. The
 * record in FriendTicketInfo ties the two ends together: PreEnter filters both tabs by it, and a
 * successful request adds to it, so the next opening for that city leaves those friends out.
 */
#include "social/picker/AskForTicketScene.h"

#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "framework/text/TextData.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/FriendReporting.h"

using namespace Vantrel;

namespace
{

FacebookFriendList NotYetAsked(FacebookFriendList friends, int city)
{
    const FriendTicketInfo& asked = PlayerData::Instance().mFriendTicketInfo();
    std::erase_if(friends,
                  [&](const FacebookFriendPtr& friendData) { return asked.HaveSendTicket(city, friendData->Id); });
    return friends;
}

void RecordAsked(const std::vector<std::string>& friendIds, int city)
{
    for (const std::string& id : friendIds)
        PlayerData::Instance().mFriendTicketInfo().AddSendTicketFriend(city, id);
    GameUtils::ReportTicketsAsked(city, friendIds);
}

} // namespace

void AskForTicketScene::PreEnter(const SceneData& data)
{
    m_city = data.Get<int>("city");
    ShowHeader("img_ticket", "unlock_new_areas");
    ShowLabels("ask_for_ticket", "ask");
    m_selectableAllFriendList = NotYetAsked(FacebookManager::Instance().GetAllFriendList(), m_city);
    m_selectableGameFriendList = NotYetAsked(FacebookManager::Instance().GetGameFriendList(), m_city);
}

void AskForTicketScene::OnDone(const std::vector<std::string>& friendIds)
{
    // Holds the ids and the city by value, so the record can be made without reading the scene's
    // members. It is made only on success; after a failure the same friends can be asked again.
    const auto onAsked = [friendIds, city = m_city, close = CloseIfOpen()] {
        RecordAsked(friendIds, city);
        close();
    };
    FacebookManager::Instance().AskFor(Text("ask_for_ticket_desc"), DataMgr::Instance().TicketObjectId(m_city),
                                       friendIds, {}, Text("ask_for_title"), onAsked, CloseIfOpen());
}
