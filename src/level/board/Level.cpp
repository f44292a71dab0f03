/*
 * Builds the board's scene, tears it down, and keeps its look in step with the player's chosen
 * background and tileset. Init() makes an empty board with its background, and Create() then adds
 * the tiles to the nodes made there, so the two must run in that order. Destroy() undoes both and
 * also runs at the start of each Init(). The handlers at the end react as tiles become free or
 * blocked, and adjust their marks.
 */
#include "level/board/Level.h"

#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ItemData.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/ui/Effects.h"
#include "level/LevelSprites.h"
#include "level/board/LevelInputHelper.h"
#include "level/rules/LevelGenerator.h"
#include "level/rules/LevelLayout.h"
#include "level/screens/LevelScene.h"
#include "shell/Game.h"
#include "tutorials/TutorialManager.h"

using namespace engine;
using namespace Vantrel;

namespace
{

// Below 0, so that sprites of order 0 or more in the same sorting layer are drawn over the
// background.
constexpr int kBackgroundOrder = -1;

std::shared_ptr<const StoreTileset> ChosenTileset()
{
    const ItemData& catalogue = ItemData::Instance();
    if (auto tileset = catalogue.GetTileset(CurrentAccount().mPlayerItems().CurrentTilesetId()))
        return tileset;
    if (auto tileset = catalogue.GetTileset(ItemType::DefaultTileset))
        return tileset;
    // The tables refuse a catalogue without the default set, so only one that never loaded comes here: its faces are
    // drawn, and its pairs score nothing.
    auto plain = std::make_shared<StoreTileset>();
    plain->Id = ItemType::DefaultTileset;
    return plain;
}

} // namespace

void Level::GlobalInit()
{
    LevelRenderer::GlobalInit();
}

void Level::Init(int levelIndex)
{
    Destroy();
    m_levelIndex = levelIndex;
    m_currentTileset = ChosenTileset();
    m_currentLevelAwardType = TileType::Normal;
    m_magicWandState = MagicWandState::NotUsed;
    m_friend = nullptr;
    SetTutorialClickTiles(kNoTutorialTile, kNoTutorialTile);
    ResetCounters(0);

    m_root = Node::Create("level_root", &Game::Instance().GetNode());
    m_inputHelper = m_root->AddComponent<LevelInputHelper>();
    m_tilesRoot = Node::Create("tiles_root", m_root);
    CreateBGSprite(m_root);

    m_levelRenderer = {};
    LevelRenderer::InitCommonSprite();
    SetCurrentSelectedTile(nullptr, false);
}

void Level::Create(const LevelLayout& layout)
{
    EventSystem::Instance().AddEventListener(Events::ChangeBgInLevel, this, &Level::OnCurrentBgChanged);
    EventSystem::Instance().AddEventListener(Events::ChangeTilesetInLevel, this, &Level::OnCurrentTilesetChanged);

    // The layout's own faces are used only for a first play or a tutorial level. The flag is kept
    // because the opening Shuffle() must then leave those faces where they are.
    m_useExplicitTypes = !layout.ExplicitPlaces.empty() && (GameUtils::IsLevelFirstPlayer(m_levelIndex) ||
                                                            TutorialManager::Instance().IsTutorialLevel(m_levelIndex));
    PlaceTiles(layout, m_useExplicitTypes);
    // Two tiles make a pair, so 144 tiles give 72. The tiles must be placed before this count is
    // taken.
    ResetCounters(static_cast<int>(Tiles().size()) / 2);
    for (Tile* tile : Tiles())
        tile->CreatSceneNode(tile->Face, m_tilesRoot);

    LevelGenerator::Instance().Init(m_levelIndex, CellMap().MapSizeX(), CellMap().MapSizeY(), CellMap().MapSizeZ());
    m_levelRenderer.SetupLevelBounds(Tiles());
    FitTiles(0);
}

void Level::Destroy()
{
    // The engine:: is needed, since a plain Destroy here would name this method.
    engine::Destroy(m_root);
    // These are plain pointers to tiles, so they are dropped before the tiles are cleared.
    m_currentSelectedTile = m_hintTile1 = m_hintTile2 = m_justRemovedTile1 = m_justRemovedTile2 = nullptr;
    ClearTiles();
    // Looked up with Find() and tested, because the event system may already be gone when the
    // board retires.
    if (EventSystem* events = Services::Find<EventSystem>())
    {
        events->RemoveEventListener(Events::ChangeBgInLevel, this, &Level::OnCurrentBgChanged);
        events->RemoveEventListener(Events::ChangeTilesetInLevel, this, &Level::OnCurrentTilesetChanged);
    }
}

void Level::CreateBGSprite(const NodeRef& parent)
{
    const NodeRef background = Node::Create("bg", parent);
    background->SetLayer(std::string(Tile::kObjectLayer));
    m_bgRenderer = background->AddComponent<SpriteRenderer>();
    m_bgRenderer->SetSortingLayer(std::string(UIUtils::kLevelSortingLayer));
    m_bgRenderer->SetSortingOrder(kBackgroundOrder);
    // Called directly for the first picture: the listener for background changes is added only
    // later, in Create().
    OnCurrentBgChanged();
}

void Level::OnCurrentBgChanged()
{
    m_bgRenderer->SetSprite(UIUtils::GetInGameBgSprite(CurrentAccount().mPlayerItems().CurrentBgId(), m_levelIndex));
    if (m_bgRenderer->GetSprite())
        LevelRenderer::SetupBgScale(m_bgRenderer->GetNode(), *m_bgRenderer);
}

void Level::OnCurrentTilesetChanged()
{
    // The new set is chosen first, then the tiles and the common sprites are refreshed. The scene
    // comes last, as it is handed the blank tile sprite.
    m_currentTileset = ChosenTileset();
    for (Tile* tile : Tiles())
        tile->OnTilesetChanged();
    LevelRenderer::InitCommonSprite();
    LevelScene::Instance()->UpdateCurrentTileset(LevelRenderer::Sizes().s_blankTileSprite);
}

void Level::FitTiles(float time)
{
    m_levelRenderer.SetupTilesRootScale(*m_tilesRoot, time);
    m_levelRenderer.SetupTilesPositions(Tiles(), time);
}

void Level::OnTileFreed(Tile& tile)
{
    tile.SwitchBlockHint(false);
}

void Level::OnTileBlockedAgain(Tile& tile)
{
    // A tile can be covered again, for instance when Undo() returns a pair. It gets the blocked
    // mark back only while that aid is switched on.
    tile.SwitchBlockHint(m_isShowBlockedTiles);
    RemoveUnFreedAwardTileHint(tile);
}

// Award tiles glitter while two of them can be matched.
void Level::UpdateFreeAwardTilesHint()
{
    const TileList* freeAwardTiles = FreeTiles().Find(Tile::GetAwardTileFace(m_currentLevelAwardType));
    if (!freeAwardTiles)
        return;
    // With one free award tile left the loop switches its glitter off. Tiles that are blocked
    // again are no longer in this list, so OnTileBlockedAgain() clears theirs.
    for (Tile* tile : *freeAwardTiles)
        tile->SwitchAwardTileHint(freeAwardTiles->size() >= 2);
}

void Level::RemoveUnFreedAwardTileHint(Tile& tile)
{
    tile.SwitchAwardTileHint(false);
}
