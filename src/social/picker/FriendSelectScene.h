#pragma once

#include "framework/scenes/Popup.h"
#include "framework/ui/DynamicList.h"
#include "online/facebook/FacebookFriendData.h"

class FriendsHeadCellPan;

// The friend picker: two tabs, a name filter and a grid of friends to tick. A subclass says who is offered, what the
// header shows and what is done with the chosen friends.
class FriendSelectScene : public Vantrel::Popup
{
public:
    FriendSelectScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

protected:
    // Fills the two lists and the header.
    virtual void PreEnter(const Vantrel::SceneData& /*data*/) {}
    // Only with the network reachable and somebody chosen.
    virtual void OnDone(const std::vector<std::string>& /*friendIds*/) {}

    void ShowHeader(std::string_view imageName, std::string_view descKey) const;
    void ShowLabels(std::string_view titleKey, std::string_view doneKey) const;

    FacebookFriendList m_selectableAllFriendList;
    FacebookFriendList m_selectableGameFriendList;

private:
    enum class ListState
    {
        All,
        Game
    };

    void OnTabButton(ListState tab);
    void PlayTabClips(ListState tab, std::string_view suffix) const;
    void ShowTab(ListState tab, std::string_view filter);
    void SelectAll(bool isOn);
    void Select(const FacebookFriendPtr& friendData, bool isOn);
    void OnDoneButton();

    void FillAllFriendList(std::string_view filter) { FillList(m_selectableAllFriendList, filter); }
    void FillTessorinFriendList(std::string_view filter) { FillList(m_selectableGameFriendList, filter); }
    void FillList(const FacebookFriendList& friends, std::string_view filter);
    engine::NodeRef CreateFriendsHeadCell(const engine::NodeRef& parent, const Vantrel::DynamicListCell& cell);
    void ShowIfMoreBelow(float scrollPosition) const;
    void UnloadList();

    FacebookFriendList m_selectedFriendDataList;
    ListState m_listState = ListState::All;
    engine::Owned<Vantrel::DynamicList> m_contentList;
    std::vector<engine::Handle<FriendsHeadCellPan>> m_friendsHeadCellPanList;
    engine::ScrollViewRef m_scrollView;
    engine::ToggleRef m_toggleSelectAll;
};
