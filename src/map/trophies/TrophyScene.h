#pragma once

#include "framework/scenes/Popup.h"
#include "framework/ui/ArrowedList.h"

// The trophy room: every achievement, on pages of three by three.
class TrophyScene final : public Vantrel::Popup
{
public:
    TrophyScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void OnClose() { Close(); }
    void FillItemList();
    void UnloadList() { m_contentList->Unload(); }
    engine::NodeRef CreateItemListCell(const engine::NodeRef& parent, int index);

    engine::Owned<Vantrel::ArrowedList> m_contentList;
};
