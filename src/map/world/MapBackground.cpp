/*
 * Keeps a row of picture tiles under the part of the map in view. Fill makes the first ones at
 * once; after that, Stream compares each tile's state with the wanted range, queues missing tiles
 * on the host and destroys finished ones that have left. A queued call is not withdrawn when its
 * tile goes out of range: OnTileDue goes by the state it finds when the delay ends.
 */
#include "map/world/MapBackground.h"

#include "data/tables/DataMgr.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/DelayedCalls.h"
#include "framework/ui/Sprites.h"
#include "map/MainScene.h"
#include "map/world/MainMapCamera.h"

namespace
{

constexpr float kSecondsBetweenLoads = 0.02f;
constexpr engine::Vec2 kMiddleLeft{0, 0.5f};

} // namespace

MapBackground::Range MapBackground::RangeAround(float cameraX) const
{
    const float viewWidth = MainMapCamera::Instance().Width();
    const auto count = static_cast<float>(Count());
    // For a view 800 wide, 10 tiles and a cameraX of 1000, left is 600 and the range is tiles 1 to
    // 6. Near the right end last can equal Count(), one past the last tile, so callers loop over
    // real indices and ask Contains.
    const float left = std::max(std::min(cameraX - viewWidth / 2, count * TileWidth - viewWidth), 0.f);
    const auto tileAt = [count](float x) { return static_cast<int>(std::clamp(x / TileWidth, 0.f, count)); };
    return {tileAt(left - TileWidth), tileAt(left + viewWidth + TileWidth)};
}

void MapBackground::Fill(const engine::NodeRef& content, float cameraX)
{
    if (!m_tiles.empty())
        return;

    m_mapHolder = content->Require("holder_map");
    // Must precede RangeAround, which takes its count from m_tiles.
    m_tiles.resize(DataMgr::Instance().GameConfig().mapTiles);
    content->SetSize({static_cast<float>(Count()) * TileWidth, content->Size().y});

    const Range range = RangeAround(cameraX);
    for (int index = 0; index < Count(); ++index)
        if (range.Contains(index))
            CreateBgTile(index);
}

void MapBackground::Stream(engine::Node& host, float cameraX)
{
    const Range range = RangeAround(cameraX);
    float wait = 0;
    for (int index = 0; index < Count(); ++index)
    {
        Tile& tile = m_tiles[index];
        if (range.Contains(index))
        {
            if (tile.state == TileState::None)
            {
                host.StartRoutine(GameUtils::Delay(wait, Guard([this, index] { OnTileDue(index); })));
                wait += kSecondsBetweenLoads;
            }
            // A Destory tile that is back in range becomes Load without a second call, as its
            // first is still pending.
            if (tile.state != TileState::Done)
                tile.state = TileState::Load;
        }
        else if (tile.state == TileState::Done)
            DestroyBgTile(tile);
        else if (tile.state == TileState::Load)
            tile.state = TileState::Destory;
    }
}

void MapBackground::OnTileDue(int index)
{
    // Unload may have emptied the row while the call was waiting.
    if (index >= Count())
        return;

    TileState& state = m_tiles[index].state;
    if (state == TileState::Load)
        CreateBgTile(index);
    else if (state == TileState::Destory)
        state = TileState::None;
}

void MapBackground::CreateBgTile(int index)
{
    const engine::NodeRef node = engine::Node::Create("bg_tile_" + std::to_string(index), m_mapHolder);
    node->AddComponent<engine::Image>()->SetSprite(UIUtils::GetBgSprite(index + 1, MainScene::kCacheGroup));
    node->SetAnchors(kMiddleLeft, kMiddleLeft);
    node->SetPivot(kMiddleLeft);
    node->SetSize({TileWidth, TileHeight});
    node->SetAnchoredPosition({static_cast<float>(index) * TileWidth, 0});
    m_tiles[index] = {TileState::Done, node};
}

// Its picture goes with it; kept, the whole map's would take well over 100 MB.
void MapBackground::DestroyBgTile(Tile& tile)
{
    tile.node->GetComponent<engine::Image>()->SetSprite(nullptr);
    engine::Destroy(tile.node);
    tile.state = TileState::None;
    engine::Resources::Instance().UnloadUnused<engine::Sprite>();
}

void MapBackground::Unload()
{
    for (Tile& tile : m_tiles)
        if (tile.node)
            DestroyBgTile(tile);
    m_tiles.clear();
}
