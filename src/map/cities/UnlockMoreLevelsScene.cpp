/*
 * Lets the player open a city by waiting, by collecting friends' tickets or by paying coins. Enter
 * copies the ticket senders, and the slots, the first price and the later thanks all work from
 * that copy. A free unlock opens the city at once; a purchase goes through login, the reporting of
 * tickets and a price check before coins are spent. Both ways end in OpenCity and WelcomeToCity.
 */
#include "map/cities/UnlockMoreLevelsScene.h"

#include "data/records/CityUnlockInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/social/PlayerData.h"
#include "data/tables/DataMgr.h"
#include "data/tables/PlaceNames.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "map/cities/GateTickets.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/FriendReporting.h"
#include "online/server/HttpClient.h"
#include "online/server/ProgressSync.h"
#include "social/Friends.h"
#include "social/connect/FacebookConnect.h"
#include "store/CoinSpend.h"

#include <algorithm>

using namespace Vantrel;
using engine::Json;
using engine::Label;
using GateTickets::SlotName;

namespace
{

// Changes the record and saves it in one step. It takes the city as an argument and needs nothing
// from the popup, so a payment callback can run it at any time.
void OpenCity(int city, bool isBought)
{
    CurrentAccount().mCityUnlockInfo().UnlockNewCity(city, isBought);
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::CityUnlockInfo);
}

} // namespace

UnlockMoreLevelsScene::UnlockMoreLevelsScene()
    : Popup("unlock_more_level", "UI/UnlockMoreLevelsMenu/unlock_more_levels_menu")
{}

void UnlockMoreLevelsScene::Create()
{
    Popup::Create();
    m_txtTime = Require<Label>("txt_time");

    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_unlock", [this] { OnUnlock(); });
    AddButtonAction("btn_buy_for_coins", [this] { OnBuy(); });
    AddButtonAction("btn_add_friends", [this] { OnAsk(); });
    // Every slot button opens the same picker; which slot was pressed makes no difference.
    for (std::size_t slot = 0; slot < CityUnlockInfo::kTicketsNeeded; ++slot)
        AddButtonAction(SlotName("btn_firend", slot), [this] { OnAsk(); });

    EventSystem::Instance().AddEventListener(Events::UpdateCountdown, this, &UnlockMoreLevelsScene::UpdateCountdown);
}

void UnlockMoreLevelsScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    m_city = data.Get<int>("city");
    const CityUnlockInfo& cities = CurrentAccount().mCityUnlockInfo();
    // A copy, so tickets that arrive while the popup is up change neither the slots nor
    // TicketCount() until the next Enter.
    m_ticketSenders = cities.TicketSenders(m_city);

    const bool canUnlock = cities.CanCityUnlock(m_city);
    Require("pan_locking")->SetActive(!canUnlock);
    Require("pan_unlock")->SetActive(canUnlock);
    ShowPrice(Price());
    Require<Label>("txt_unlock_info")->SetText(Text("ask_more_friend_unlock_tip", PlaceNames::OfCity(m_city)));
    Require<engine::Image>("img_city")->SetSprite(UIUtils::GetImgBgSprite(m_city + 1, CacheGroupName()));
    ShowTickets(canUnlock);
    UpdateCountdown();
}

void UnlockMoreLevelsScene::ShowTickets(bool canUnlock)
{
    // This list can be shorter than m_ticketSenders, since senders who are not known are left out.
    // With three tickets and two known senders, the first three slots show a picture node, but
    // only the first two are given a friend's picture.
    const FacebookFriendList senders = GateTickets::KnownSenders(m_ticketSenders);
    for (std::size_t slot = 0; slot < CityUnlockInfo::kTicketsNeeded; ++slot)
    {
        const bool hasTicket = slot < m_ticketSenders.size();
        const engine::ButtonRef ask = Require<engine::Button>(SlotName("btn_firend", slot));
        // Only an empty slot of a gate that is still shut can be pressed; the plus sign follows
        // the same state.
        ask->SetEnabled(!canUnlock && !hasTicket);
        ask->GetNode().Require("img_plus")->SetActive(ask->IsEnabled());

        const engine::ImageRef picture = Require<engine::Image>(SlotName("img_firend", slot));
        picture->SetActive(hasTicket);
        if (slot < senders.size())
            Friends::ShowPicture(picture, senders[slot]->Url);
    }
}

void UnlockMoreLevelsScene::UpdateCountdown()
{
    // The listener is added in Create, so the event can come while the popup is not on show.
    if (!IsShown())
        return;
    const engine::DateTime opening = CurrentAccount().mCityUnlockInfo().NextCityUnlockTime();
    // Held at zero, so an opening time already past shows no negative countdown.
    const engine::TimeSpan left = std::max(opening - engine::Clock::Instance().Now(), engine::TimeSpan());
    m_txtTime->SetText(Text("time_format_dhms", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}

// Each ticket takes a coin off.
int UnlockMoreLevelsScene::Price() const
{
    // Counts the tickets copied on entry, reported or not: 10 coins and three tickets give 7.
    return DataMgr::Instance().City(m_city).unlockCoins - TicketCount();
}

int UnlockMoreLevelsScene::ServerTicketCount() const
{
    return static_cast<int>(CurrentAccount().mCityUnlockInfo().ReportedTicketCount(m_city));
}

void UnlockMoreLevelsScene::ShowPrice(int price)
{
    m_shownPrice = price;
    Require<Label>("txt_buy_for_coins")->SetText(Text("buy_for", price));
}

void UnlockMoreLevelsScene::OnUnlock()
{
    // Opened and saved on the device first, so that the unlock also holds offline; the sync is
    // left out then.
    OpenCity(m_city, false);
    if (StartAndLoginManager::Instance().IsOnline())
        GameUtils::SyncProgress(CurrentAccount());
    WelcomeToCity();
}

void UnlockMoreLevelsScene::OnBuy()
{
    StartAndLoginManager::Instance().CheckStartAndLogin(Guard([this] { Buy(); }), {}, true);
}

// The server takes its price by the tickets that it has heard of, so those that it has not go first. When it cannot be
// reached, nothing is spent.
void UnlockMoreLevelsScene::Buy()
{
    if (CurrentAccount().mCityUnlockInfo().UnreportedTicketSenders(m_city).empty())
        return Spend();
    const engine::Action spend = Guard([this] { Spend(); });
    // Success and failure both lead to Spend, which sets its price by the tickets reported by that
    // time.
    GameUtils::ReportTicketsReceived(m_city, true, spend, spend);
}

// The price taken is the price shown: where the server would take another, the player sees it first.
void UnlockMoreLevelsScene::Spend()
{
    const int tickets = ServerTicketCount();
    const int price = DataMgr::Instance().City(m_city).unlockCoins - tickets;
    // Say the city costs 10 and three tickets are held, but only two are reported: 7 was shown and
    // 8 is due. The popup then shows 8 and spends nothing; the next press finds the two equal and
    // goes on.
    if (price != m_shownPrice)
        return ShowPrice(price);

    // Only the welcome is tied to the popup through Guard. The city is captured by value, so a
    // paid city is opened and saved even if the popup has closed in the meantime.
    const auto onPaid = [city = m_city, welcome = Guard([this] { WelcomeToCity(); })]() mutable {
        OpenCity(city, true);
        welcome();
    };
    CoinSpend::UnlockCity(m_city, price, tickets, DataMgr::Instance().City(m_city).version, onPaid);
}

void UnlockMoreLevelsScene::OnAsk()
{
    // Runs after the connect scene and a server reply, by which time the popup may have been
    // closed; hence the IsOpen check.
    const engine::Action openPicker = Guard([this] {
        if (IsOpen())
            SceneManager::Instance().PushScene("AskForTicketScene", {{"city", m_city}}, true);
    });
    UIUtils::PushFacebookConnectScene([city = m_city, openPicker] {
        const auto onReply = [openPicker](const Json& alreadyAsked) {
            // The friends already asked are taken in before the picker opens. If the request
            // fails, the picker opens all the same, with what PlayerData holds.
            PlayerData::Instance().UpdateAll(alreadyAsked);
            openPicker();
        };
        HttpClient::GetSentFriendTickets(
            city, onReply, [openPicker](int) { openPicker(); }, false);
    });
}

void UnlockMoreLevelsScene::WelcomeToCity()
{
    Close(false);
    SceneManager& scenes = SceneManager::Instance();
    // Helpers who can be sent a gift today get the thank-you scene, which is passed the city too.
    // Offline KnownSenders finds nobody to thank.
    const FacebookFriendList helpers = Friends::GiftableToday(GateTickets::KnownSenders(m_ticketSenders));
    if (helpers.empty())
        scenes.PushScene("NewAreaUnlockedScene", {{"city", m_city}});
    else
        scenes.PushScene("ReturnTheFavorScene", {{"facebookFriendDataList", helpers}, {"city", m_city}});
}
