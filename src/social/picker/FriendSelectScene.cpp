/*
 * Runs the friend picker from opening to the final choice. PreEnter, supplied by a subclass, fills
 * the two source lists; ShowTab then picks one, resets the selection from the select-all toggle
 * and lays out the friends who pass the name filter. The list asks CreateFriendsHeadCell for a
 * row's widgets, whose ticks come back through Select. The selection is kept as data apart from
 * the cells, so it also covers friends who have no cell, and the done button passes its ids to
 * OnDone.
 */
#include "social/picker/FriendSelectScene.h"

#include "engine/mould/Mould.h"
#include "engine/ui/Widgets.h"
#include "framework/scenes/MouldManager.h"
#include "framework/text/TextData.h"
#include "online/server/HttpClient.h"
#include "social/Friends.h"
#include "social/picker/FriendsHeadCellPan.h"

#include <algorithm>

using namespace Vantrel;
using engine::Label;

namespace
{

constexpr int kColumns = 3;
constexpr int kVisibleRows = 3;

// The clips whose names end so take no time.
constexpr std::string_view kAtOnce = "1";

} // namespace

FriendSelectScene::FriendSelectScene() : Popup("friend_select", "UI/AskForTicketMenu/ask_for_ticket_menu") {}

void FriendSelectScene::Create()
{
    Popup::Create();
    m_scrollView = Require<engine::ScrollView>("scroll_view");
    m_toggleSelectAll = Require<engine::Toggle>("toggle_select_all");
    m_contentList = engine::MakeOwned<DynamicList>();
    m_contentList->SetScrollPane(m_scrollView);
    m_contentList->CreateCellUIFunc = std::bind_front(&FriendSelectScene::CreateFriendsHeadCell, this);
    m_contentList->ValueChangedFunc = [this](engine::Vec2 position) { ShowIfMoreBelow(position.y); };

    AddToggleAction(m_toggleSelectAll, [this](bool isOn) { SelectAll(isOn); });
    Require<engine::InputField>("input_name")->EndEdit.Add([this](const std::string& name) {
        ShowTab(m_listState, name);
    });
}

void FriendSelectScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    // All header images go off and the second tab's button on before PreEnter, which switches on
    // the one image it wants and may hide that button. Afterwards, these lines would undo its
    // choices.
    for (const std::string_view image : {"img_ticket", "img_heart", "img_friend", "img_gift"})
        Require(image)->SetActive(false);
    Require("btn_tessorin_friends")->SetActive(true);
    PreEnter(data);

    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_done", [this] { OnDoneButton(); });
    AddButtonAction("btn_all_friends", [this] { OnTabButton(ListState::All); });
    AddButtonAction("btn_tessorin_friends", [this] { OnTabButton(ListState::Game); });

    PlayTabClips(ListState::All, kAtOnce);
    // Set silently, since ShowTab on the next line makes the selection anyway.
    m_toggleSelectAll->SetOnSilently(true);
    ShowTab(ListState::All, {});
}

void FriendSelectScene::DidOut()
{
    UnloadList();
    Popup::DidOut();
}

void FriendSelectScene::ShowHeader(std::string_view imageName, std::string_view descKey) const
{
    Require(imageName)->SetActive(true);
    Require<Label>("txt_desc")->SetText(Text(descKey));
}

void FriendSelectScene::ShowLabels(std::string_view titleKey, std::string_view doneKey) const
{
    Require<Label>("txt_title")->SetText(Text(titleKey));
    Require<Label>("txt_done")->SetText(Text(doneKey));
}

void FriendSelectScene::OnTabButton(ListState tab)
{
    PlayTabClips(tab, {});
    m_toggleSelectAll->SetOn(true);
    ShowTab(tab, {});
}

// The chosen tab's button goes out as its panel comes in.
void FriendSelectScene::PlayTabClips(ListState tab, std::string_view suffix) const
{
    const auto play = [&](std::string_view node, bool comesIn) {
        // A button that a subclass has hidden is skipped, as its animator is not active.
        if (const auto animator = Require<engine::Animator>(node); animator->IsActiveAndEnabled())
            animator->Play(std::string(comesIn ? "in" : "out").append(suffix));
    };
    play("btn_all_friends", tab != ListState::All);
    play("btn_tessorin_friends", tab != ListState::Game);
    play("pan_all_friends", tab == ListState::All);
    play("pan_tessorin_friends", tab == ListState::Game);
}

void FriendSelectScene::ShowTab(ListState tab, std::string_view filter)
{
    // A tab that shows all its friends must not leave an old name standing in the field.
    if (filter.empty())
        Require<engine::InputField>("input_name")->SetText({});
    // The tab must be stored before SelectAll, which chooses its source list by m_listState. Each
    // change of tab or filter therefore starts the selection anew from the toggle, dropping ticks
    // made by hand.
    m_listState = tab;
    SelectAll(m_toggleSelectAll->IsOn());
    if (tab == ListState::All)
        FillAllFriendList(filter);
    else
        FillTessorinFriendList(filter);
}

// "All" is the whole tab, also the friends whom the filter hides.
void FriendSelectScene::SelectAll(bool isOn)
{
    m_selectedFriendDataList.clear();
    if (isOn)
        m_selectedFriendDataList =
            m_listState == ListState::All ? m_selectableAllFriendList : m_selectableGameFriendList;
    // The cells are set silently; a box that called back would run Select for its friend and alter
    // the selection just made.
    for (const auto& cell : m_friendsHeadCellPanList)
        cell->SetToggleOn(isOn);
}

void FriendSelectScene::Select(const FacebookFriendPtr& friendData, bool isOn)
{
    // Erasing first keeps a friend from standing twice in the selection when the box reports "on"
    // for somebody already chosen.
    std::erase(m_selectedFriendDataList, friendData);
    if (isOn)
        m_selectedFriendDataList.push_back(friendData);
}

void FriendSelectScene::OnDoneButton()
{
    if (HttpClient::IsReachable() && !m_selectedFriendDataList.empty())
        OnDone(Friends::IdsOf(m_selectedFriendDataList));
}

void FriendSelectScene::FillList(const FacebookFriendList& friends, std::string_view filter)
{
    m_friendsHeadCellPanList.clear();
    m_contentList->ClearList();

    const engine::Vec2 cell = MouldManager::Instance().GetMould(FriendsHeadCellPan::kMould, CacheGroupName())->Size();
    const float viewHeight = m_scrollView->GetNode().Size().y;
    const float pitch = viewHeight / kVisibleRows;
    int count = 0;
    for (const FacebookFriendPtr& friendData : friends)
    {
        // An empty filter is found at position 0 of any name, so it lets everybody through. The
        // match is case-sensitive and may fall anywhere in the name.
        if (friendData->Name.find(filter) == std::string::npos)
            continue;
        // Only friends who pass the filter are counted, so the grid has no gaps. The fifth has
        // count 4, which gives row 1, column 1: x is 0, the middle column, and y is one pitch
        // down.
        const auto [row, column] = std::div(count++, kColumns);
        // The cell keeps the address of the list's own element, not of a copy, so the source list
        // must not be changed or reallocated while cells refer to it.
        m_contentList->AddCell(&friendData, cell.x * static_cast<float>(column - 1), -pitch * static_cast<float>(row),
                               cell.x, cell.y, 0.5f, 1);
    }

    Require("str_already_sent_to_all_friends")->SetActive(count == 0);
    // Rounds up: 7 friends give (7 + 2) / 3 = 3 rows. With fewer than three rows the content still
    // gets the height of the view.
    const int rows = (count + kColumns - 1) / kColumns;
    m_contentList->EndFillList(
        {m_scrollView->Content()->Size().x, std::max(static_cast<float>(rows) * pitch, viewHeight)});
}

engine::NodeRef FriendSelectScene::CreateFriendsHeadCell(const engine::NodeRef& parent, const DynamicListCell& cell)
{
    // A cell points into one of the two lists, which do not change while the picker is open.
    const FacebookFriendPtr friendData = *std::any_cast<const FacebookFriendPtr*>(cell.cellData);
    const auto pan = CreatePan<FriendsHeadCellPan>(*this, parent);
    pan->RefreshData(*friendData, [this, friendData](bool isOn) { Select(friendData, isOn); });
    pan->ObjectInstance()->SetAnchoredPosition({cell.x, cell.y});
    pan->SetToggleOn(m_toggleSelectAll->IsOn());
    m_friendsHeadCellPanList.push_back(pan);
    return pan->ObjectInstance();
}

// The rows fill the view exactly, so nothing else would tell that the list goes on.
void FriendSelectScene::ShowIfMoreBelow(float scrollPosition) const
{
    // The position runs from 1 at the top to 0 at the bottom. With content 1000 high in a view of
    // 600, 400 is out of sight; at 0.5 there is 200 left below and the sign shows. A remainder
    // under 1 counts as the end.
    const float heightOutOfSight = m_scrollView->Content()->Size().y - m_scrollView->GetNode().Size().y;
    Require("img_more")->SetActive(scrollPosition * heightOutOfSight >= 1);
}

void FriendSelectScene::UnloadList()
{
    m_friendsHeadCellPanList.clear();
    m_contentList->UnloadList();
}
