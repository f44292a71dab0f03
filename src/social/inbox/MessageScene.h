#pragma once

#include "framework/scenes/Popup.h"
#include "framework/ui/DynamicList.h"
#include "social/inbox/AppRequest.h"

#include <list>

// The inbox: one row for each gift, ask and challenge in "rawResult" that comes from a friend.
class MessageScene final : public Vantrel::Popup
{
public:
    MessageScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() override;
    void DidOut() override;

private:
    // A list, so that a row's place in it stays good while others go.
    using Requests = std::list<AppRequest>;

    void OnClose();
    void RefreshData(bool isRefresh);
    void FillMessageList(bool isRefresh);
    void FillEmptyMessageList();
    engine::Vec2 SizeOf(std::string_view mouldPath) const;
    engine::NodeRef CreateMessageCell(const engine::NodeRef& parent, const Vantrel::DynamicListCell& cell);
    engine::NodeRef CreateEmptyMessageCell(const engine::NodeRef& parent, const Vantrel::DynamicListCell& cell);
    void UnloadList() { m_contentList->UnloadList(); }

    engine::ScrollViewRef m_scrollView;
    engine::Owned<Vantrel::DynamicList> m_contentList;
    Requests m_messageDataList; // also those of strangers, which have no row
};
