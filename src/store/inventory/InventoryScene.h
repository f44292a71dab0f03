#pragma once

#include "framework/scenes/Popup.h"
#include "framework/ui/ArrowedList.h"

class InventoryItemCell;

// What the player owns: boosters, the friends' gifts and the missions' award tiles, each with its way to get more.
class InventoryScene final : public Vantrel::Popup
{
public:
    static constexpr const char* kCacheGroup = "inventory";

    InventoryScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void OnBecomeTop(bool needRefresh) override;
    void DidOut() override;

private:
    void FillItemList();

    engine::Owned<Vantrel::ArrowedList> m_contentList;
    std::vector<engine::Handle<InventoryItemCell>> m_cells;
};
