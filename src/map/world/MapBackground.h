#pragma once

#include "engine/Forward.h"

#include <vector>

// The row of pictures under the world map. Only those within one tile of the view exist, and those that come into
// range together are loaded a moment apart, so that scrolling does not stutter.
class MapBackground final : public engine::Object
{
public:
    static constexpr float TileWidth = 256;
    static constexpr float TileHeight = 1024;

    // Gives the scroll view's content its width and makes the tiles around that x at once; does nothing while filled.
    void Fill(const engine::NodeRef& content, float cameraX);
    // The host runs the delayed loads.
    void Stream(engine::Node& host, float cameraX);
    void Unload();

private:
    enum class TileState
    {
        None,
        Load, // waiting for its turn
        Done,
        Destory // waiting, but out of range again
    };

    struct Tile
    {
        TileState state = TileState::None;
        engine::NodeRef node;
    };

    struct Range
    {
        int first;
        int last;

        bool Contains(int index) const { return first <= index && index <= last; }
    };

    int Count() const { return static_cast<int>(m_tiles.size()); }
    Range RangeAround(float cameraX) const;
    void OnTileDue(int index);
    void CreateBgTile(int index);
    static void DestroyBgTile(Tile& tile);

    engine::NodeRef m_mapHolder;
    std::vector<Tile> m_tiles;
};
