#include "driver/BoardSight.h"

#include "driver/Sight.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "level/board/Level.h"

using namespace engine;

Vec2 Sight::PointOnTile(const Level& board, const Tile& tile)
{
    // In half tiles from the middle. The outer ones find the rim that shows of a tile under another.
    constexpr float kOffsets[] = {0, -0.5f, 0.5f, -0.9f, 0.9f};

    const Vec2 middle = board.FaceCentreOf(tile);
    const Vec2 halfTile = LevelRenderer::Sizes().s_tileHalfSize * tile.TileObject()->WorldScale();
    const Rect screen = Rect::Around({}, Camera::VisibleSize());
    for (const float down : kOffsets)
    {
        for (const float across : kOffsets)
        {
            const Vec2 point = middle + halfTile * Vec2{across, -down};
            if (!tile.IsRemoved && screen.Contains(point) && board.FindTileAt(point, true) == &tile)
                return WindowPointOf(point);
        }
    }
    return WindowPointOf(middle);
}
