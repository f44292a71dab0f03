#pragma once

#include "engine/core/Geometry.h"

class Level;
class Tile;

namespace Sight
{

// A window point at which a tap hits the tile, as near the middle of its face as can be. For a tile that has left or
// is wholly covered, that middle.
engine::Vec2 PointOnTile(const Level& board, const Tile& tile);

} // namespace Sight
