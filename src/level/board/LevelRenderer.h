#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "level/rules/LevelCellMap.h"

#include <optional>
#include <string_view>

// The geometry of a board: where its cells lie in the world, how it fits the game area, what is drawn over what, and
// which tile a finger hits. Cell x grows to the right and y downwards; each layer stands one edge up and to the left.
class LevelRenderer
{
public:
    static constexpr float s_defaultTilerootScale = 0.8333333f;
    static constexpr int kAboveAllTiles = 32767;

    // What all boards share, in world units.
    struct Measures
    {
        // From the middle of a tile's whole picture to the middle of its body, and of its face.
        engine::Vec2 BodyCentre() const { return s_tileShadowSize * engine::Vec2{-0.5f, 0.5f}; }
        engine::Vec2 FaceCentre() const { return BodyCentre() + s_tileEdgeSize * engine::Vec2{-0.5f, 0.5f}; }

        engine::SpritePtr s_blankTileSprite;
        engine::Vec2 s_tileHalfSize;       // half the pitch: one cell
        engine::Vec2 s_tileSpriteHalfSize; // with the edge
        engine::Vec2 s_tileRealHalfSize;   // with edge and shadow
        engine::Vec2 s_tileEdgeSize;
        engine::Vec2 s_tileShadowSize;
        engine::Vec2 s_cameraSize;
        engine::Vec2 s_gameAreaSize;
    };

    struct CellRange
    {
        int minX, minY, maxX, maxY, maxZ;
    };

    // Takes the measures; the in-level screen must be on show.
    static void GlobalInit();
    static const Measures& Sizes();

    // A face that the tile set lacks comes from the default set.
    static engine::MouldPtr LoadTileMould(std::string_view tilesetId, std::string_view tileFace,
                                          std::string_view cacheGroupName);
    static engine::MouldPtr LoadCurrentTileMould(std::string_view tileFace);
    // Nothing to do: a tile set is freed with the cache group that loaded it.
    static void UnLoadTilesetPackage(std::string_view /*tilesetId*/) {}
    static void InitCommonSprite();

    static void SetupBgScale(engine::Node& bgObj, const engine::SpriteRenderer& bgRenderer);
    static void PlayShuffleTilesAnimation(const TileList& tiles, engine::Action callback);

    // Of the live tiles; nothing when there is none.
    static std::optional<CellRange> FindCellsMinMax(const TileList& tiles);

    // Centres the live tiles on the root. Without any, the layout stays as it is.
    void SetupLevelBounds(const TileList& tiles);
    void SetupTilesRootScale(engine::Node& tilesRoot, float time) const;
    void SetupTilesPositions(const TileList& tiles, float time) const;

    engine::Vec2 LevelBounds() const { return m_levelBounds; }
    void SetLevelBounds(engine::Vec2 bounds) { m_levelBounds = bounds; }

    // Inside the tiles root.
    engine::Vec2 CellPosToWorld(int cellX, int cellY, int cellZ) const;

    // The highest free tile at a point of the board root, or with `notNeedFree` the highest of all. `scale` is the
    // tiles root's.
    Tile* FindTileAtWorldPos(engine::Vec2 point, engine::Vec2 scale, const LevelCellMap& cellMap, const TileList& tiles,
                             bool notNeedFree) const;

private:
    engine::Vec2 UncentredPosition(int cellX, int cellY, int cellZ) const;

    engine::Vec2 m_levelBounds;
    int m_cellNumX = 0;
    int m_cellNumY = 0;
    int m_minCellX = 0;
    int m_minCellY = 0;
    engine::Vec2 m_levelOffset;
};
