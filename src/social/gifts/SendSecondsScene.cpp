/*
 * Offers a random choice of friends in a grid and sends seconds to those who stay selected. Create
 * sets up the list and the select-all box, and Enter fills both afresh. The selected ids start as
 * everyone listed, and each cell changes them through Select. OnSend reads only those ids, never
 * the boxes themselves.
 */
#include "social/gifts/SendSecondsScene.h"

#include "engine/mould/Mould.h"
#include "engine/ui/Widgets.h"
#include "framework/random/GameRandom.h"
#include "framework/scenes/MouldManager.h"
#include "online/facebook/FacebookManager.h"
#include "social/Friends.h"
#include "social/gifts/GiftSending.h"
#include "social/gifts/SendSecondsCellPan.h"

using namespace Vantrel;

namespace
{

constexpr int kColumns = 3;
constexpr int kRows = 10;

} // namespace

SendSecondsScene::SendSecondsScene() : Popup("send_seconds", "UI/StartgameSend20SecondGift/start_game_send_20seconds")
{}

void SendSecondsScene::Create()
{
    Popup::Create();
    m_scrollView = Require<engine::ScrollView>("scroll_view");
    m_toggleSelectAll = Require<engine::Toggle>("toggle_select_all");
    m_contentList = engine::MakeOwned<DynamicList>();
    m_contentList->SetScrollPane(m_scrollView);
    m_contentList->CreateCellUIFunc = std::bind_front(&SendSecondsScene::CreateFriendsCell, this);

    // The ids are not touched here: each cell whose state really changes calls back into Select,
    // which keeps them in step.
    AddToggleAction(m_toggleSelectAll, [this](bool isOn) {
        for (const auto& cell : m_sendSecondsCellPanList)
            cell->SetIsOn(isOn);
    });
}

void SendSecondsScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_send", [this] { OnSend(); });
    // Set silently, so that the action above does not run; FillFriendList selects everyone anyway.
    m_toggleSelectAll->SetOnSilently(true);
    FillFriendList();
}

void SendSecondsScene::DidOut()
{
    UnloadList();
    Popup::DidOut();
}

void SendSecondsScene::FillFriendList()
{
    m_sendSecondsCellPanList.clear();
    m_contentList->ClearList();

    // At most 3 * 10 = 30 friends are drawn, as many as the grid has places for.
    const FacebookFriendList friends = GameUtils::GetRandomListFromList(
        Friends::GiftableToday(FacebookManager::Instance().GetAllFriendList()), kColumns * kRows);
    m_selectedFacebookFriendDataIdList = Friends::IdsOf(friends);
    // With no friend left to give to, the grid stays empty and this note explains why.
    Require("str_already_sent_to_all_friends")->SetActive(friends.empty());

    const engine::Vec2 view = m_scrollView->GetNode().Size();
    const engine::Vec2 cell = MouldManager::Instance().GetMould(SendSecondsCellPan::kMould, CacheGroupName())->Size();
    for (int i = 0; i < std::ssize(friends); ++i)
    {
        // Fills a column downwards before starting the next. Friend 23 gets column 2 and row 3,
        // which puts it a third of the view's width right of the middle and three tenths of its
        // height down.
        const auto [column, row] = std::div(i, kRows);
        m_contentList->AddCell(friends[i], view.x / kColumns * static_cast<float>(column - 1),
                               -view.y / kRows * static_cast<float>(row), cell.x, cell.y, 0.5f, 1);
    }
    // Ten rows share the height of the view, so the content keeps its size however many friends
    // there are.
    m_contentList->EndFillList(m_scrollView->Content()->Size());
}

engine::NodeRef SendSecondsScene::CreateFriendsCell(const engine::NodeRef& parent, const DynamicListCell& cell)
{
    // The cast must name exactly the type that FillFriendList put into the cell, or std::any_cast
    // throws.
    const auto friendData = std::any_cast<FacebookFriendPtr>(cell.cellData);
    const auto pan = CreatePan<SendSecondsCellPan>(*this, parent);
    // The id is copied into the callback, which runs long after this method's friend pointer has
    // gone.
    pan->RefreshData(*friendData, [this, id = friendData->Id](bool isOn) { Select(id, isOn); });
    pan->ObjectInstance()->SetAnchoredPosition({cell.x, cell.y});
    m_sendSecondsCellPanList.push_back(pan);
    return pan->ObjectInstance();
}

void SendSecondsScene::UnloadList()
{
    m_sendSecondsCellPanList.clear();
    m_contentList->UnloadList();
}

void SendSecondsScene::Select(const std::string& friendId, bool isOn)
{
    // Erasing first keeps an id from being listed twice when its box reports "on" for a friend who
    // is selected already, as everyone is at the start.
    std::erase(m_selectedFacebookFriendDataIdList, friendId);
    if (isOn)
        m_selectedFacebookFriendDataIdList.push_back(friendId);
}

// With nobody selected the popup simply stays open. A sent gift and a failed one both close it,
// while finding nobody left to give to shows an error instead.
void SendSecondsScene::OnSend()
{
    if (m_selectedFacebookFriendDataIdList.empty())
        return;

    // The server has the last word on who may still get a gift today.
    SendGiftTo(m_selectedFacebookFriendDataIdList, GiftKind::Seconds,
               {.onSent = CloseIfOpen(), .onFailed = CloseIfOpen(), .onNobodyLeft = ShowDataError});
}
