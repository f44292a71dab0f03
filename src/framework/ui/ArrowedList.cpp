/*
 * Works out cell centres and the content size for a paged grid or a column, and leaves making and
 * hiding the views to a DynamicList. A fill runs through BeginFill, AddCell for each index and
 * EndFillList, which reports a position at once, so ShowArrows sets both marks without waiting for
 * a scroll.
 */
#include "framework/ui/ArrowedList.h"

#include "engine/mould/Mould.h"
#include "engine/ui/ScrollView.h"
#include "framework/scenes/MouldManager.h"
#include "framework/scenes/Scene.h"

namespace Vantrel
{
namespace
{

using engine::NodeRef;
using engine::Vec2;

constexpr float kNearEnd = 0.001f; // of the way that the content can scroll
constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr Vec2 kTopCentre{0.5f, 1};

} // namespace

ArrowedList::ArrowedList(const Scene& scene)
    : m_cacheGroupName(scene.CacheGroupName()), m_scrollView(scene.Require<engine::ScrollView>("scroll_view")),
      m_arrowOnward(scene.Require("pan_arrow_1")), m_arrowBack(scene.Require("pan_arrow_2")),
      m_list(engine::MakeOwned<DynamicList>())
{
    m_list->SetScrollPane(m_scrollView);
    m_list->ValueChangedFunc = Guard([this](Vec2 position) { ShowArrows(position); });
}

void ArrowedList::FillPages(std::string_view cellMould, int count, CreateCell createCell, Grid grid)
{
    // Comes before the check for 0 cells, so that an empty fill still clears the old cells and
    // hides both marks.
    BeginFill(std::move(createCell), kLeftMiddle);
    if (count == 0)
        return;

    const Vec2 view = m_scrollView->GetNode().Size();
    const Vec2 cellSize = CellSize(cellMould);
    const Vec2 pitch{view.x / static_cast<float>(grid.columns), view.y / static_cast<float>(grid.rows)};
    const int cellsPerPage = grid.columns * grid.rows;
    for (int i = 0; i < count; ++i)
    {
        // With 4 columns and 2 rows, index 13 is on page 1: column 1 * 4 + 1 = 5 and row 5 / 4 =
        // 1, all counted from 0.
        const auto column = static_cast<float>(i / cellsPerPage * grid.columns + i % grid.columns);
        const auto row = static_cast<float>(i % cellsPerPage / grid.columns);
        AddCell(i, {(column + 0.5f) * pitch.x, view.y / 2 - (row + 0.5f) * pitch.y}, cellSize);
    }
    // Rounds up: at 8 cells per page, 8 cells need 1 page and 9 need 2.
    const int pages = (count - 1) / cellsPerPage + 1;
    m_list->EndFillList({static_cast<float>(pages) * view.x, m_scrollView->Content()->Size().y});
}

void ArrowedList::FillColumn(std::string_view cellMould, int count, CreateCell createCell)
{
    BeginFill(std::move(createCell), kTopCentre);
    if (count == 0)
        return;

    const Vec2 cellSize = CellSize(cellMould);
    for (int i = 0; i < count; ++i)
        AddCell(i, {0, -(static_cast<float>(i) + 0.5f) * cellSize.y}, cellSize);
    m_list->EndFillList({m_scrollView->Content()->Size().x, static_cast<float>(count) * cellSize.y});
}

void ArrowedList::BeginFill(CreateCell createCell, Vec2 anchor)
{
    m_list->CreateCellUIFunc = [createCell = std::move(createCell), anchor](const NodeRef& content,
                                                                            const DynamicListCell& cell) {
        // The cast relies on AddCell storing the index as a plain int; any other type would make
        // it throw.
        const NodeRef view = createCell(content, std::any_cast<int>(cell.cellData));
        view->SetAnchors(anchor, anchor);
        view->SetAnchoredPosition({cell.x, cell.y});
        return view;
    };
    m_list->ClearList();
    m_arrowOnward->SetActive(false);
    m_arrowBack->SetActive(false);
}

void ArrowedList::AddCell(int index, Vec2 centre, Vec2 size)
{
    m_list->AddCell(index, centre.x, centre.y, size.x, size.y, 0.5f, 0.5f);
}

void ArrowedList::ShowArrows(Vec2 position) const
{
    const bool isHorizontal = m_scrollView->IsHorizontal();
    const Vec2 surplus = m_scrollView->Content()->Size() - m_scrollView->GetNode().Size();
    // ClearList keeps the content's size, so a surplus can remain from an earlier fill; without
    // cells it must not count.
    const bool canScroll = !m_list->Cells().empty() && (isHorizontal ? surplus.x : surplus.y) > 0;
    // The vertical position is 1 at the top and 0 at the bottom, so it is turned round to grow
    // onward.
    const float travelled = isHorizontal ? position.x : 1 - position.y;
    m_arrowOnward->SetActive(canScroll && travelled < 1 - kNearEnd);
    m_arrowBack->SetActive(canScroll && travelled > kNearEnd);
}

Vec2 ArrowedList::CellSize(std::string_view cellMould) const
{
    return MouldManager::Instance().GetMould(cellMould, m_cacheGroupName)->Size();
}

} // namespace Vantrel
