#pragma once

#include "engine/Forward.h"
#include "framework/ui/DynamicList.h"

#include <string>
#include <string_view>

namespace Vantrel
{

class Scene;

// The cells in a scene's "scroll_view", as a paged grid or as a column, with two marks that show where there is more:
// "pan_arrow_1" while more follows, "pan_arrow_2" while some lies behind.
class ArrowedList final : public engine::Object
{
public:
    // Makes the view of one cell under the content; the list then places it.
    using CreateCell = std::function<engine::NodeRef(const engine::NodeRef& content, int index)>;

    // The cells of one page.
    struct Grid
    {
        int columns;
        int rows;
    };

    explicit ArrowedList(const Scene& scene);

    // Pages side by side, each as wide as the view and filled row by row. Cells are as large as that mould.
    void FillPages(std::string_view cellMould, int count, CreateCell createCell, Grid grid = {4, 2});
    void FillColumn(std::string_view cellMould, int count, CreateCell createCell);
    void Unload() { m_list->UnloadList(); }

private:
    void BeginFill(CreateCell createCell, engine::Vec2 anchor);
    void AddCell(int index, engine::Vec2 centre, engine::Vec2 size);
    void ShowArrows(engine::Vec2 position) const;
    engine::Vec2 CellSize(std::string_view cellMould) const;

    std::string m_cacheGroupName;
    engine::ScrollViewRef m_scrollView;
    engine::NodeRef m_arrowOnward;
    engine::NodeRef m_arrowBack;
    engine::Owned<DynamicList> m_list;
};

} // namespace Vantrel
