/*
 * Lists the achievements of the table in a paged list. The list object is made once in Create,
 * filled on every Enter and unloaded in DidOut.
 */
#include "map/trophies/TrophyScene.h"

#include "data/tables/AchievementData.h"
#include "map/trophies/TrophyItemCell.h"

using namespace Vantrel;

namespace
{

// Nine cells to a page, so ten achievements take two pages.
constexpr ArrowedList::Grid kPage{.columns = 3, .rows = 3};

} // namespace

TrophyScene::TrophyScene() : Popup("trophy", "UI/TrophyMenu/trophy_menu") {}

void TrophyScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", [this] { OnClose(); });
    m_contentList = engine::MakeOwned<ArrowedList>(*this);
}

void TrophyScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    FillItemList();
}

void TrophyScene::FillItemList()
{
    const auto count = static_cast<int>(AchievementData::Instance().Achievements().size());
    const auto createCell = [this](const engine::NodeRef& parent, int index) {
        return CreateItemListCell(parent, index);
    };
    // The count and the cells come from the same table, which keeps each index within range for
    // at() in CreateItemListCell.
    m_contentList->FillPages(TrophyItemCell::kMould, count, createCell, kPage);
}

engine::NodeRef TrophyScene::CreateItemListCell(const engine::NodeRef& parent, int index)
{
    const engine::Handle<TrophyItemCell> cell = CreatePan<TrophyItemCell>(*this, parent);
    cell->RefreshData(AchievementData::Instance().Achievements().at(index));
    return cell->ObjectInstance();
}

void TrophyScene::DidOut()
{
    // Undoes FillItemList before the base class finishes leaving.
    UnloadList();
    Popup::DidOut();
}
