/*
 * Lists the requests that wait for the player and rebuilds the list after each one is answered or
 * dismissed. Enter keeps what InboxContents holds, and RefreshData shows either a row for each
 * request from a friend or one cell for an empty inbox. A row's remover erases its request from
 * m_messageDataList and refreshes, so that list is the one source for the rows and for the count
 * sent out on leaving. Closing may lead on to a challenge whose request has gone.
 */
#include "social/inbox/MessageScene.h"

#include "engine/formats/Json.h"
#include "engine/mould/Mould.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/MouldManager.h"
#include "framework/scenes/SceneManager.h"
#include "map/MainScenePopupStateMachine.h"
#include "online/facebook/FacebookManager.h"
#include "social/inbox/Acceptances.h"
#include "social/inbox/MessageCellPan.h"
#include "social/inbox/MessageEmptyCellPan.h"

#include <algorithm>

using namespace Vantrel;

namespace
{

constexpr float kRowGap = 30;

// Asked again on each rebuild, so the rows follow the friend lists as they stand at that moment.
bool IsFromFriend(const AppRequest& request)
{
    return FacebookManager::Instance().GetFriendById(request.senderId) != nullptr;
}

} // namespace

MessageScene::MessageScene() : Popup("message", "UI/MessageMenu/message_menu") {}

void MessageScene::Create()
{
    Popup::Create();
    m_scrollView = Require<engine::ScrollView>("scroll_view");
    m_contentList = engine::MakeOwned<DynamicList>();
    m_contentList->SetScrollPane(m_scrollView);
}

void MessageScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    MainScenePopupStateMachine::Instance().SetIsShowMessageScene(false);
    AddButtonAction("btn_close", [this] { OnClose(); });

    const InboxContents contents(data.Get<engine::Json>("rawResult"));
    m_messageDataList.assign(contents.held.begin(), contents.held.end());
    // One inbox offers one playable challenge; further ones are deleted from the social network
    // without being recorded as answered.
    for (const AppRequest& challenge : contents.laterChallenges)
        challenge.Delete();
    RefreshData(false);
}

void MessageScene::Exit()
{
    Popup::Exit();
    // Sends the number of requests still in the list: of five held, two answered or dismissed
    // leave three.
    EventSystem::Instance().TriggerEvent(Events::UpdateMessageIcon, static_cast<int>(m_messageDataList.size()));
}

void MessageScene::DidOut()
{
    UnloadList();
    Popup::DidOut();
}

void MessageScene::OnClose()
{
    // Taken only now, when the friend lists have had the longest to come; one taken here has gone by now, or waits.
    const std::optional<SceneData> challenge = Acceptances::TakeGoneChallenge();
    // The challenge is taken before closing because Close has to be told whether another popup
    // follows.
    Close(!challenge);
    if (challenge)
        SceneManager::Instance().PushScene("ChallengeReceivedScene", *challenge);
}

void MessageScene::RefreshData(bool isRefresh)
{
    // Requests from strangers get no row, so a list that holds nothing else shows the empty cell,
    // with scrolling switched off.
    const bool hasRows = std::any_of(m_messageDataList.begin(), m_messageDataList.end(), IsFromFriend);
    m_scrollView->SetEnabled(hasRows);
    if (hasRows)
        FillMessageList(isRefresh);
    else
        FillEmptyMessageList();
}

void MessageScene::FillMessageList(bool isRefresh)
{
    // Read before the list is cleared, so that a rebuild after an answer keeps the player's place.
    // A first fill starts at 1.
    const float position = isRefresh ? m_scrollView->NormalizedPosition().y : 1;
    m_contentList->CreateCellUIFunc = std::bind_front(&MessageScene::CreateMessageCell, this);
    m_contentList->ClearList();

    const engine::Vec2 row = SizeOf(MessageCellPan::kMould);
    float height = 0;
    for (auto request = m_messageDataList.begin(); request != m_messageDataList.end(); ++request)
    {
        if (!IsFromFriend(*request))
            continue;
        // The cell carries the iterator itself, so that its row can erase exactly this request.
        // With rows 100 high and a gap of 30, they start at 0, -130 and -260.
        m_contentList->AddCell(request, 0, -height, row.x, row.y, 0.5f, 1);
        height += row.y + kRowGap;
    }
    // A short list still gets content as tall as the view.
    m_contentList->EndFillList({m_scrollView->Content()->Size().x, std::max(height, m_scrollView->GetNode().Size().y)},
                               position);
}

void MessageScene::FillEmptyMessageList()
{
    // The builder must change together with the cells: this cell carries no data, and
    // CreateMessageCell would throw on casting it to an iterator.
    m_contentList->CreateCellUIFunc = std::bind_front(&MessageScene::CreateEmptyMessageCell, this);
    m_contentList->ClearList();

    const engine::Vec2 row = SizeOf(MessageEmptyCellPan::kMould);
    m_contentList->AddCell({}, 0, 0, row.x, row.y, 0.5f, 1);
    m_contentList->EndFillList({m_scrollView->Content()->Size().x, m_scrollView->GetNode().Size().y});
}

engine::Vec2 MessageScene::SizeOf(std::string_view mouldPath) const
{
    // Measured on the mould, since the cells have to be placed before a row of their kind exists.
    return MouldManager::Instance().GetMould(mouldPath, CacheGroupName())->Size();
}

engine::NodeRef MessageScene::CreateMessageCell(const engine::NodeRef& parent, const DynamicListCell& cell)
{
    const auto request = std::any_cast<Requests::iterator>(cell.cellData);
    const auto pan = CreatePan<MessageCellPan>(*this, parent);
    // After the erase this iterator is no longer valid, so the list is rebuilt at once and the new
    // rows get iterators of their own.
    pan->RefreshData(*request, [this, request] {
        m_messageDataList.erase(request);
        RefreshData(true);
    });
    pan->ObjectInstance()->SetAnchoredPosition({cell.x, cell.y});
    return pan->ObjectInstance();
}

engine::NodeRef MessageScene::CreateEmptyMessageCell(const engine::NodeRef& parent, const DynamicListCell& cell)
{
    const engine::NodeRef view = CreatePan<MessageEmptyCellPan>(*this, parent)->ObjectInstance();
    view->SetAnchoredPosition({cell.x, cell.y});
    return view;
}
