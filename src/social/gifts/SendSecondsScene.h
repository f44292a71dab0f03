/*
 * Declares the popup that keeps its built cells apart from the selected ids, so that sending does
 * not depend on the widgets.
 */
#pragma once

#include "framework/scenes/Popup.h"
#include "framework/ui/DynamicList.h"

class SendSecondsCellPan;

// The daily offer to send free seconds to friends who have had no gift today.
class SendSecondsScene final : public Vantrel::Popup
{
public:
    SendSecondsScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void FillFriendList();
    engine::NodeRef CreateFriendsCell(const engine::NodeRef& parent, const Vantrel::DynamicListCell& cell);
    void UnloadList();
    void Select(const std::string& friendId, bool isOn);
    void OnSend();

    engine::ScrollViewRef m_scrollView;
    engine::ToggleRef m_toggleSelectAll;
    engine::Owned<Vantrel::DynamicList> m_contentList;
    // Lets the select-all box reach the cells; emptied whenever the list is refilled or unloaded.
    std::vector<engine::Handle<SendSecondsCellPan>> m_sendSecondsCellPanList;
    // Who gets the gift on sending. Filled with everyone offered, then kept up to date by Select.
    std::vector<std::string> m_selectedFacebookFriendDataIdList;
};
