/*
 * Keeps the records of all cells and makes views for those that come into sight. EndFillList sizes
 * the content, sets the start position and listens for scrolling; from then on OnScroll passes
 * each position to DynamicCreateListCells, which shows, hides, makes or schedules views. The fill
 * number ties delayed work to the cells it was meant for.
 */
#include "framework/ui/DynamicList.h"

#include "engine/assets/Resources.h"
#include "engine/ui/ScrollView.h"
#include "framework/DelayedCalls.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/Scene.h"

namespace Vantrel
{
namespace
{

using engine::Vec2;

constexpr float kStaggerSeconds = 0.02f;

// Where a cell stands in relation to the viewport.
struct Sighting
{
    // Strict bounds decide whether an existing view is active; needsView also takes in a cell that
    // just touches the far edge.
    bool isShown;
    bool needsView;
};

// A horizontal list also makes the views of the cells that it has already passed.
Sighting SightHorizontally(const DynamicListCell& cell, float viewWidth, float contentWidth, float position)
{
    // Measured from the viewport's left edge. With content 800 and view 400 wide at position 0.5,
    // a cell 100 wide centred on 550 has its left at 550 - 200 - 50 = 300 and is shown.
    const float left = cell.x - position * (contentWidth - viewWidth) - cell.anchorsX * cell.width;
    return {left + cell.width > 0 && left < viewWidth, left <= viewWidth};
}

Sighting SightVertically(const DynamicListCell& cell, float viewHeight, float contentHeight, float position)
{
    // Measured upward from the viewport's bottom, with y negative below the content's top. With
    // content 1000 and view 400 high at position 1, a cell 100 high centred on -50 has its top at
    // 1000 - 50 - 600 + 50 = 400.
    const float top =
        contentHeight + cell.y - position * (contentHeight - viewHeight) + (1 - cell.anchorsY) * cell.height;
    const float bottom = top - cell.height;
    return {top > 0 && bottom < viewHeight, top >= 0 && bottom <= viewHeight};
}

} // namespace

DynamicListCell& DynamicList::AddCell(std::any data, float x, float y, float cell_w, float cell_h, float anchorsX,
                                      float anchorsY)
{
    // A deque keeps references to its elements valid while more are appended, so the returned cell
    // can be used until the list is cleared.
    return m_cells.emplace_back(DynamicListCell{x, y, cell_w, cell_h, anchorsX, anchorsY, {}, std::move(data)});
}

void DynamicList::UpdateCellPosition(int index, float x, float y)
{
    // Changes the record only; a view that already exists is not moved here. An index out of range
    // throws.
    DynamicListCell& cell = m_cells.at(static_cast<std::size_t>(index));
    cell.x = x;
    cell.y = y;
}

void DynamicList::ClearList()
{
    ++m_fill;
    m_cells.clear();
    Scene::RemoveAllChildren(m_scrollView->Content());
    ScrollTo(kStartPosition);
}

void DynamicList::UnloadList()
{
    if (m_cells.empty())
        return;
    ClearList();
    engine::Resources::Instance().UnloadUnused();
}

void DynamicList::EndFillList(Vec2 contentSize, float initNormalizedPosition)
{
    // The size comes first, because a normalized position is a fraction of the way that this size
    // leaves to scroll.
    m_scrollView->Content()->SetSize(contentSize);
    ScrollTo(initNormalizedPosition);
    // Drops the listener of the earlier fill, which holds that fill's content size.
    m_scrollView->ValueChanged.Clear();
    m_scrollView->ValueChanged.Add(Guard([this, contentSize](Vec2 position) { OnScroll(contentSize, position); }));
    // Makes the first views at once instead of waiting for a scroll.
    OnScroll(contentSize, m_scrollView->NormalizedPosition());
}

void DynamicList::ScrollTo(float position)
{
    const bool isStart = static_cast<int>(position) == kStartPosition;
    if (m_scrollView->IsHorizontal())
        m_scrollView->SetHorizontalNormalizedPosition(isStart ? 0 : position);
    else
        m_scrollView->SetVerticalNormalizedPosition(isStart ? 1 : position);

    const Vec2 reached = m_scrollView->NormalizedPosition();
    m_initNormalizedPosition = m_scrollView->IsHorizontal() ? reached.x : reached.y;
}

void DynamicList::OnScroll(Vec2 contentSize, Vec2 position)
{
    // Views are made for a position within 0 to 1, while the callback gets the position as
    // reported, overshoot included.
    const Vec2 clamped{std::clamp(position.x, 0.f, 1.f), std::clamp(position.y, 0.f, 1.f)};
    DynamicCreateListCells(m_scrollView->GetNode().LocalRect(), contentSize, clamped);
    if (ValueChangedFunc)
        ValueChangedFunc(position);
}

void DynamicList::DynamicCreateListCells(const engine::Rect& viewport, Vec2 contentSize, Vec2 normalizedPosition)
{
    const bool isHorizontal = m_scrollView->IsHorizontal();
    if (!isHorizontal && !m_scrollView->IsVertical())
        return;

    const auto [x, y] = normalizedPosition;
    // Near the start all views in sight are made at once, so that a fresh list appears complete.
    const bool isScrolling = isHorizontal ? x > 0.06f && x < 0.999f : std::abs(y - m_initNormalizedPosition) > 0.001f;
    int created = 0;
    // The size is read again each time round, since CreateView calls a function that may clear the
    // list.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
    {
        DynamicListCell& cell = m_cells[i];
        if (cell.isCreating)
            continue;

        const Sighting sighting = isHorizontal ? SightHorizontally(cell, viewport.Width(), contentSize.x, x)
                                               : SightVertically(cell, viewport.Height(), contentSize.y, y);
        if (cell.cellUI)
            ShowView(cell, sighting.isShown);
        else if (sighting.needsView && created > 0 && isScrolling)
            CreateViewLater(i, static_cast<float>(created++) * kStaggerSeconds);
        else if (sighting.needsView)
        {
            CreateView(i);
            ++created;
        }
    }
}

void DynamicList::ShowView(DynamicListCell& cell, bool isShown) const
{
    if (cell.cellUI->IsActive() == isShown)
        return;
    cell.cellUI->SetActive(isShown);
    if (isShown && m_scrollView->IsHorizontal())
        EventSystem::Instance().TriggerEvent(Events::DynamicScrollCellActive, cell.cellUI);
}

void DynamicList::CreateView(std::size_t index)
{
    // If the call below clears or refills the list, the index no longer stands for this cell and
    // the view is not stored.
    const unsigned fill = m_fill;
    m_cells[index].isCreating = false;
    const engine::NodeRef view = CreateCellUIFunc(m_scrollView->Content(), m_cells[index]);
    if (fill == m_fill)
        m_cells[index].cellUI = view;
}

void DynamicList::CreateViewLater(std::size_t index, float seconds)
{
    // Makes later passes skip the cell, so that it is not scheduled twice.
    m_cells[index].isCreating = true;
    GameUtils::DelayCallAction(seconds, Guard([this, index, fill = m_fill] {
                                   if (fill == m_fill && m_scrollView)
                                       CreateView(index);
                               }));
}

} // namespace Vantrel
