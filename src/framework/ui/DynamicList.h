#pragma once

#include "engine/Forward.h"

#include <any>
#include <deque>

namespace Vantrel
{

// One cell of a list: its place in the content, and its view once it has been seen.
struct DynamicListCell
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Where (x, y) lies inside the cell, as fractions from its left and bottom.
    float anchorsX = 0;
    float anchorsY = 0;
    engine::NodeRef cellUI;
    std::any cellData;
    bool isCreating = false;
    int col = 0;
};

// A long list in a scroll view. A cell gets its view when it first scrolls into sight; during a scroll, new views
// are made a few at a time. To fill it: ClearList, AddCell for every cell, EndFillList.
class DynamicList : public engine::Object
{
public:
    using ScrollValueChangedFunc = std::function<void(engine::Vec2 position)>;
    using CreateCellUIDelegate = std::function<engine::NodeRef(const engine::NodeRef& content, DynamicListCell& cell)>;

    // For EndFillList: the left or the top.
    static constexpr float kStartPosition = -1;

    ScrollValueChangedFunc ValueChangedFunc;
    CreateCellUIDelegate CreateCellUIFunc;

    void SetScrollPane(engine::ScrollViewRef scrollView) { m_scrollView = std::move(scrollView); }

    DynamicListCell& AddCell(std::any data, float x, float y, float cell_w, float cell_h, float anchorsX,
                             float anchorsY);
    void UpdateCellPosition(int index, float x, float y);
    const std::deque<DynamicListCell>& Cells() const { return m_cells; }
    void ClearList();
    void UnloadList();
    void EndFillList(engine::Vec2 contentSize, float initNormalizedPosition = kStartPosition);
    void DynamicCreateListCells(const engine::Rect& viewport, engine::Vec2 contentSize,
                                engine::Vec2 normalizedPosition);

private:
    void ScrollTo(float position);
    void OnScroll(engine::Vec2 contentSize, engine::Vec2 position);
    void ShowView(DynamicListCell& cell, bool isShown) const;
    void CreateView(std::size_t index);
    void CreateViewLater(std::size_t index, float seconds);

    engine::ScrollViewRef m_scrollView;
    std::deque<DynamicListCell> m_cells;
    float m_initNormalizedPosition = 0;
    unsigned m_fill = 0; // counts the fills, so that a creation left over from an earlier one does nothing
};

} // namespace Vantrel
