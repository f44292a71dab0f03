/*
 * Maps cells to positions, fits the board into the game area and finds the tile under a point.
 * GlobalInit must fill the shared measures first, because layout and hit test are built on them.
 * SetupLevelBounds then takes the extent of the live tiles and sets the cell range, bounds and
 * offset that scaling, placing and searching read. The hit test undoes the steps of the layout, so
 * a change to one needs the matching change in the other.
 */
#include "level/board/LevelRenderer.h"

#include "data/records/PlayerItems.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/mould/Mould.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/assets/AssetLoading.h"
#include "level/board/Tile.h"
#include "level/screens/LevelScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr std::string_view kBlankFace = "blank";
constexpr float kFlyInTime = 1;
// Slightly longer than the flight, so the callback comes after the tiles' flying time has run out.
constexpr float kShuffleTime = 1.05f;
constexpr int kScatterPercent = 30; // of the screen, beyond its corners

// Keeps the point of a replayed touch, which may be anything, within reach of an int.
constexpr float kFarthestCell = 1e6f;

// One set of measures serves all boards; code outside gets it read-only through Sizes().
LevelRenderer::Measures& Shared()
{
    return Services::Get<LevelRenderer::Measures>();
}

Vec2 HalfSizeOf(const SpritePtr& sprite)
{
    return sprite->Bounds().Size() / 2;
}

Vec2 Logged(std::string_view name, Vec2 measure)
{
    GameUtils::Log(fmt::format("{}={},{}", name, measure.x, measure.y));
    return measure;
}

int CellsIn(float length, float cellSize)
{
    // The clamp comes before the cast, because converting a float beyond the range of an int is
    // undefined. The cast drops the fraction: 2.7 cells become 2.
    return static_cast<int>(std::clamp(length / cellSize, -kFarthestCell, kFarthestCell));
}

Vec2 RandomPointOffScreen()
{
    Random& random = Random::Instance();
    const Vec2 screen = Shared().s_cameraSize;
    const Vec2 percent{static_cast<float>(random.Range(0, kScatterPercent)),
                       static_cast<float>(random.Range(0, kScatterPercent))};
    const Vec2 side{random.Range(0, 2) == 1 ? -1.0f : 1.0f, random.Range(0, 2) == 1 ? -1.0f : 1.0f};
    // On each axis the point lies half a screen from the middle plus the drawn percentage. With 20
    // percent on a screen 10 units wide that is 5 + 2 = 7, to the left or to the right.
    return (screen / 2 + percent * screen / 100) * side;
}

} // namespace

void LevelRenderer::GlobalInit()
{
    Measures& sizes = Shared();
    sizes.s_tileHalfSize =
        Logged("tileHalfSize", HalfSizeOf(Utils::AssetPackLoad<Mould>("InGame/tile_size")->GetSprite()));
    sizes.s_tileSpriteHalfSize =
        Logged("tileSpriteHalfSize", HalfSizeOf(Utils::AssetPackLoad<Mould>("InGame/tile_size2")->GetSprite()));
    sizes.s_tileRealHalfSize = Logged("tileRealHalfSize", HalfSizeOf(Utils::AssetPackLoad<Sprite>("Tile/friend")));
    // The edge and the shadow are differences of the half sizes above, doubled, so those must be
    // loaded first. Half widths of 50 with the edge and 45 without give an edge of 10.
    sizes.s_tileEdgeSize = Logged("tileEdgeSize", (sizes.s_tileSpriteHalfSize - sizes.s_tileHalfSize) * 2);
    sizes.s_tileShadowSize = Logged("tileShadowSize", (sizes.s_tileRealHalfSize - sizes.s_tileSpriteHalfSize) * 2);
    sizes.s_cameraSize = Logged("cameraSize", Camera::VisibleSize());

    const Vec2 area = LevelScene::Instance()->GameArea()->Size();
    const Vec2 canvas = Camera::ScreenSize() / Canvas::ScaleFactor();
    // Carries the area from canvas units to world units by its share of the canvas: 900 of 1000
    // units on a camera 10 wide give 9. The camera size must already be set.
    sizes.s_gameAreaSize = Logged("gameAreaSize", Vec2{area.x / canvas.x, area.y / canvas.y} * sizes.s_cameraSize);
}

const LevelRenderer::Measures& LevelRenderer::Sizes()
{
    return Shared();
}

MouldPtr LevelRenderer::LoadTileMould(std::string_view tilesetId, std::string_view tileFace,
                                      std::string_view cacheGroupName)
{
    const auto pathIn = [&](std::string_view tileset) { return fmt::format("Tile/{}/{}", tileset, tileFace); };
    if (MouldPtr mould = Utils::LoadAndCacheAssetPack<Mould>(pathIn(tilesetId), cacheGroupName))
        return mould;
    // The fallback is loaded without the caller's cache group.
    return Utils::AssetPackLoad<Mould>(pathIn(ItemType::DefaultTileset));
}

MouldPtr LevelRenderer::LoadCurrentTileMould(std::string_view tileFace)
{
    return LoadTileMould(CurrentAccount().mPlayerItems().CurrentTilesetId(), tileFace, LevelScene::kCacheGroup);
}

void LevelRenderer::InitCommonSprite()
{
    // Takes the blank face of the tile set in use now; after a change of set this has to run again
    // for the blank to follow.
    Shared().s_blankTileSprite = LoadCurrentTileMould(kBlankFace)->GetSprite();
}

void LevelRenderer::SetupBgScale(Node& bgObj, const SpriteRenderer& bgRenderer)
{
    const Vec2 picture = bgRenderer.GetSprite()->Bounds().Size();
    const Vec2 screen = Sizes().s_cameraSize;
    // The larger ratio covers the screen on both axes. A picture of 8 by 10 on a screen of 10 by
    // 15 gives 1.25 and 1.5; at 1.5 it is 12 wide and hangs over at the sides.
    bgObj.SetUniformScale(std::max(screen.x / picture.x, screen.y / picture.y));
}

void LevelRenderer::PlayShuffleTilesAnimation(const TileList& tiles, Action callback)
{
    for (Tile* tile : tiles)
    {
        if (!tile->IsRemoved)
            tile->ShuffleMove(RandomPointOffScreen(), kFlyInTime);
    }
    // The callback is delayed by a fixed time and does not wait for the tiles, so it also comes
    // when none of them moved.
    if (callback)
        GameUtils::DelayCallAction(kShuffleTime, std::move(callback));
}

std::optional<LevelRenderer::CellRange> LevelRenderer::FindCellsMinMax(const TileList& tiles)
{
    std::optional<CellRange> range;
    for (const Tile* tile : tiles)
    {
        if (tile->IsRemoved)
            continue;
        // The first live tile starts the range with its own cell, so no made-up limits can leak
        // into the result.
        const CellRange old =
            range.value_or(CellRange{tile->CellX, tile->CellY, tile->CellX, tile->CellY, tile->CellZ});
        range = {std::min(old.minX, tile->CellX), std::min(old.minY, tile->CellY), std::max(old.maxX, tile->CellX),
                 std::max(old.maxY, tile->CellY), std::max(old.maxZ, tile->CellZ)};
    }
    return range;
}

void LevelRenderer::SetupLevelBounds(const TileList& tiles)
{
    const std::optional<CellRange> cells = FindCellsMinMax(tiles);
    if (!cells)
        return;
    m_minCellX = cells->minX;
    m_minCellY = cells->minY;
    // A tile is two cells wide and high, and the cell it is stored under is its first. From minX 3
    // to maxX 9 the board spans 9 - 3 + 2 = 8 cells.
    m_cellNumX = cells->maxX - cells->minX + 2;
    m_cellNumY = cells->maxY - cells->minY + 2;

    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high = -low;
    for (const Tile* tile : tiles)
    {
        if (tile->IsRemoved)
            continue;
        // UncentredPosition reads the minimum cells and m_cellNumY, so they must be set before
        // this loop.
        const Vec2 position = UncentredPosition(tile->CellX, tile->CellY, tile->CellZ);
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }

    const Measures& sizes = Sizes();
    m_levelBounds = high - low + sizes.s_tileSpriteHalfSize * 2;
    // The terms reduce to the midpoint between low and high in x, and to half an edge above it in
    // y.
    m_levelOffset = low + m_levelBounds * 0.5f - Vec2{sizes.s_tileSpriteHalfSize.x, sizes.s_tileHalfSize.y};
}

void LevelRenderer::SetupTilesRootScale(Node& tilesRoot, float time) const
{
    const Vec2 area = Sizes().s_gameAreaSize;
    // A board is never drawn above the default scale, just shrunk until both sides fit. An area of
    // 9 by 12 and bounds of 12 by 10 give 0.75 and 1.2, so 0.75 wins over the default.
    const float scale = std::min({s_defaultTilerootScale, area.x / m_levelBounds.x, area.y / m_levelBounds.y});
    if (time > 0)
    {
        Tween::Stop(tilesRoot);
        Tween::ScaleTo(tilesRoot, {scale, scale}, time);
    }
    else
        tilesRoot.SetUniformScale(scale);
}

void LevelRenderer::SetupTilesPositions(const TileList& tiles, float time) const
{
    const int span = std::max(m_cellNumX, m_cellNumY);
    for (Tile* tile : tiles)
    {
        // Tiles further right, further down or on a higher layer are drawn later. With a span of
        // 10, cell (3,4,1) gets 10 * (7 + 10) = 170, and a layer up adds 100. The gaps of a span
        // leave room for what belongs to a tile, such as its children at 171.
        const int order = span * (tile->CellX + tile->CellY + tile->CellZ * span);
        // This and the position, which also stores the sorting order, must come before the
        // children's order: the shade is placed from both.
        tile->SetOrderPerLayer(span * span);
        tile->SetSceneNodePosition(CellPosToWorld(tile->CellX, tile->CellY, tile->CellZ), order, time);
        tile->SetChildrenRendererSortingOrder(order + 1);
    }
}

Vec2 LevelRenderer::CellPosToWorld(int cellX, int cellY, int cellZ) const
{
    return UncentredPosition(cellX, cellY, cellZ) - m_levelOffset;
}

Vec2 LevelRenderer::UncentredPosition(int cellX, int cellY, int cellZ) const
{
    // The position is the middle of a tile, one cell in from its corner, and y is turned over
    // because rows count downwards. With m_minCellY 2 and m_cellNumY 8, row 2 lies at 7 cells and
    // row 8 at 1.
    const Vec2 cells{static_cast<float>(cellX - m_minCellX + 1),
                     static_cast<float>(m_cellNumY + m_minCellY - cellY - 1)};
    const auto layer = static_cast<float>(cellZ);
    return cells * Sizes().s_tileHalfSize + Vec2{-layer, layer} * Sizes().s_tileEdgeSize;
}

Tile* LevelRenderer::FindTileAtWorldPos(Vec2 point, Vec2 scale, const LevelCellMap& cellMap, const TileList& tiles,
                                        bool notNeedFree) const
{
    const Vec2 cell = Sizes().s_tileHalfSize;
    const Vec2 edge = Sizes().s_tileEdgeSize;
    const Vec2 shadow = Sizes().s_tileShadowSize;
    // Layers are searched from the top down, so the highest tile that qualifies wins.
    for (int z = cellMap.MapSizeZ() - 1; z >= 0; --z)
    {
        const auto probe = [&](int x, int y, std::string_view logLine) -> Tile* {
            const int data = cellMap.GetCellData(x, y, z);
            GameUtils::Log(fmt::format("{}{}", logLine, data));
            // A cell holds the tile's index plus one, and 0 or less means empty: 5 stands for
            // tiles[4]. A tile that is not free counts as a miss, so the search goes on to its
            // neighbours and the layers below.
            return data > 0 && (notNeedFree || tiles[data - 1]->IsInFreeList) ? tiles[data - 1] : nullptr;
        };

        // From the top left corner of this layer's faces.
        const auto layer = static_cast<float>(z);
        // Reverses the layout: the scale is divided out, the centring offset added back and the
        // shift of the layer undone. The row is measured down from the top, hence the subtraction
        // from the full height.
        const float u = point.x / scale.x + shadow.x + m_levelOffset.x + layer * edge.x;
        const float v =
            static_cast<float>(m_cellNumY) * cell.y - (point.y / scale.y - shadow.y + m_levelOffset.y - layer * edge.y);
        const int column = CellsIn(u, cell.x);
        const int row = CellsIn(v, cell.y);
        const int cx = m_minCellX + column;
        const int cy = m_minCellY + row;

        // A tile's edges reach a little into the cells at its right and below it.
        Tile* tile = probe(cx, cy, fmt::format("click {},{},{}, dat=", cx, cy, z));
        if (!tile && cx > 1 && u - static_cast<float>(column) * cell.x < edge.x)
            tile = probe(cx - 1, cy, "click in x edge =");
        if (!tile && cy > 1 && v - static_cast<float>(row) * cell.y < edge.y)
            tile = probe(cx, cy - 1, "click in y edge =");
        if (tile)
            return tile;
    }
    return nullptr;
}
