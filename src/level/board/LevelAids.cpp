/*
 * Carries out the boosters and helpers: shuffle, blocked marks, hint, undo, magic wand and the
 * automatic play for debugging. They share the selection, the hint pair, the last removed pair and
 * the wand's flag with the matching code, so each aid first drops whatever its change would make
 * stale. The wand is a small state machine: any tile is taken, its twin is flagged, and the flag
 * ends when that twin leaves.
 */
#include "level/board/Level.h"

#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/random/GameRandom.h"
#include "level/replay/LevelRecorder.h"
#include "level/screens/LevelScene.h"

#include <algorithm>
#include <array>

using namespace engine;
using namespace Vantrel;

namespace
{

// The hint's tutorial shows a pair that its layout keeps clear of the speech bubble.
constexpr int kHintTutorialLevel = 10;
// Has to be the face of a pair in the tutorial level's layout; with fewer than two such tiles
// free, the ordinary hint search takes over.
constexpr std::string_view kHintTutorialFace = "f3";

constexpr float kAutoRemoveInterval = 0.1f;

} // namespace

// --- Shuffle

void Level::Shuffle(Action callback, bool isBeginningOfLevel)
{
    AudioManager::Instance().PlaySoundEffect("shuffle");
    // Only the opening deal of a level with explicit faces keeps them in place. Later shuffles
    // deal anew.
    ShuffleLevel(isBeginningOfLevel && m_useExplicitTypes);
    // An empty callback is passed on as null, as wrapping it would give a callable that looks
    // valid but has nothing to run.
    LevelRenderer::PlayShuffleTilesAnimation(Tiles(), callback ? Action(Guard(std::move(callback))) : nullptr);
}

void Level::ShuffleLevel(bool noShuffle)
{
    // The selection and the hint refer to the old deal, in which a hinted pair may have matched
    // and now no longer does.
    DropSelection();
    EndHint();
    for (Tile* tile : Tiles())
    {
        if (!tile->IsRemoved)
            tile->ResetOnShuffle();
    }
    Deal(noShuffle);
    // Has to follow Deal(), because the marks depend on which tiles are in the free lists.
    if (m_isShowBlockedTiles)
        ShowBlockedTiles(true);
}

void Level::ShowBlockedTiles(bool isNeedShow)
{
    m_isShowBlockedTiles = isNeedShow;
    for (Tile* tile : Tiles())
    {
        if (!tile->IsRemoved && !tile->IsInFreeList)
            tile->SwitchBlockHint(isNeedShow);
    }
}

// --- Hint

void Level::ShowHint()
{
    if (IsShowingHint())
        return;

    AudioManager::Instance().PlaySoundEffect("hint_tile");
    const TilePair taught = FindTutorialHintPair();
    // Both pointers are set together or both stay null, which is why IsShowingHint() needs to test
    // only the first.
    std::tie(m_hintTile1, m_hintTile2) = taught.first ? taught : FindHintPair();
    if (!IsShowingHint())
        return;

    m_hintTile1->SwitchFreeHint(true);
    m_hintTile2->SwitchFreeHint(true);
    LevelScene::Instance()->EnableHintButton(false);
    EventSystem::Instance().TriggerEvent(Events::TriggerHint, std::array{m_hintTile1->Index, m_hintTile2->Index});
}

Board::TilePair Level::FindTutorialHintPair() const
{
    if (m_levelIndex != kHintTutorialLevel ||
        CurrentAccount().mTutorialInfo().IsFinish(TutorialInfo::TutorialStep::Hint))
        return {};
    const TileList* tiles = FreeTiles().Find(kHintTutorialFace);
    // Two tiles are needed for front and back to differ. With four free, the first and the fourth
    // are shown.
    return tiles && tiles->size() > 1 ? TilePair(tiles->front(), tiles->back()) : TilePair();
}

void Level::EndHint()
{
    if (!IsShowingHint())
        return;
    std::exchange(m_hintTile1, nullptr)->SwitchFreeHint(false);
    std::exchange(m_hintTile2, nullptr)->SwitchFreeHint(false);
    LevelScene::Instance()->EnableHintButton(true);
}

// --- Undo

void Level::Undo()
{
    if (!CanUndo())
        return;
    // Taking the pointers out makes CanUndo() false, so the same pair can't be returned twice.
    const std::array pair{std::exchange(m_justRemovedTile1, nullptr), std::exchange(m_justRemovedTile2, nullptr)};

    // The board makes room for the pair before it returns.
    for (Tile* tile : pair)
        tile->IsRemoved = false;
    // The pair counts as present just while the bounds are measured. It is then marked removed
    // again, so that UnRemove() starts from a removed tile.
    m_levelRenderer.SetupLevelBounds(Tiles());
    for (Tile* tile : pair)
        tile->IsRemoved = true;
    FitTiles(kRefitTime);

    DropSelection();
    for (Tile* tile : pair)
        UndoRemoveTile(*tile);
    ReturnPair();
}

void Level::UndoRemoveTile(Tile& tile)
{
    tile.UnRemove();
    PutBack(tile);
}

// --- Magic wand

void Level::UseMagicWand()
{
    // A second use does nothing while the wand still waits for its tile or for the flagged twin.
    if (m_magicWandState == MagicWandState::NotUsed)
        m_magicWandState = MagicWandState::CanClickAnyTile;
}

// Half a pair: it counts when the flagged twin follows. The tile may have been one of the last free pair while its
// twin lies blocked, and then the board needs a reshuffle now. No friend is looked for, as no pair has been counted.
void Level::TakeTileWithWand(Tile& tile)
{
    DropSelection();
    RemoveTile(tile, tile.IsRightFree);
    FlagTile(GetTileHasTheSameType(tile));
    CheckMovesLeft();
}

// True means that the tap has been dealt with. False leaves the tile to the usual selection, as in
// AutoRemove().
bool Level::OnSelectMagicWandFlagTile(Tile& tile)
{
    if (&tile != MagicFlagTile() || !tile.IsInFreeList)
        return false;

    RemoveTile(tile, tile.IsRightFree);
    FlagTile(nullptr);
    OnRemovePair(tile);
    CheckAfterRemoveTile();
    return true;
}

void Level::FlagTile(Tile* tile)
{
    if (MagicFlagTile())
        MagicFlagTile()->SwitchMarkMagicWandFlagged(false);
    SetMagicFlagTile(tile);
    // Without a twin to flag, the wand is finished and can be used again.
    m_magicWandState = tile ? MagicWandState::CanClickFlagTile : MagicWandState::NotUsed;
    if (!tile)
        return;

    // A flagged tile leaves alone, so it can't stay selected as half of an ordinary pair.
    if (tile == m_currentSelectedTile)
        DropSelection();
    tile->SwitchMarkMagicWandFlagged(true);
}

// The flagged tile's face has an odd number of tiles. When it leaves that face as part of a pair, pulled by a magnet
// or made special, another tile is the odd one, and takes the flag.
void Level::PassOnFlagIfAmong(const TileList& leavingTiles)
{
    const auto isLeaving = [&](const Tile* tile) {
        return std::ranges::find(leavingTiles, tile) != leavingTiles.end();
    };
    Tile* const flagged = MagicFlagTile();
    // Also covers the case of no flag, since a null pointer isn't found among the leaving tiles.
    if (!isLeaving(flagged))
        return;

    // Reads the flagged tile's face, so call this before that face changes. Of three equal tiles
    // A, B and C with A flagged, when A and B leave, C takes the flag.
    const auto heir = std::ranges::find_if(
        Tiles(), [&](const Tile* tile) { return !tile->IsRemoved && tile->Face == flagged->Face && !isLeaving(tile); });
    FlagTile(heir != Tiles().end() ? *heir : nullptr);
    // The old tile may stay on the board with a new face, so its blocked mark is set afresh.
    flagged->SwitchBlockHint(m_isShowBlockedTiles && !flagged->IsInFreeList);
}

// --- Tutorials and debugging

void Level::SetTutorialClickTiles(int tile1, int tile2)
{
    m_tutorialTileIndex1 = tile1;
    m_tutorialTileIndex2 = tile2;
}

void Level::StartAutoRemove()
{
    m_isAutoRemoving = true;
    AutoRemove();
}

void Level::AutoRemove()
{
    const auto [tile1, tile2] = GetFreePairForAutoRemove();
    if (!tile1)
    {
        m_isAutoRemoving = false;
        return;
    }

    for (Tile* tile : {tile1, tile2})
    {
        // Read before the tap, which may take the tile off the board.
        const Vec2 position = FaceCentreOf(*tile);
        LevelRecorder::Instance().RecordTouch(position.x, position.y);
        if (!OnSelectMagicWandFlagTile(*tile))
            OnSelectTile(*tile);
    }
    // Each round plays one pair and books the next, until no face has two free tiles.
    m_root->After(kAutoRemoveInterval, [this] { AutoRemove(); });
}

Board::TilePair Level::GetFreePairForAutoRemove() const
{
    // Holds pointers into the free lists, which is sound only because nothing changes the board
    // before the return. A face with a single free tile is left out.
    std::vector<const TileList*> candidates;
    for (const auto& [face, tiles] : FreeTiles())
    {
        if (tiles.size() >= 2)
            candidates.push_back(&tiles);
    }
    if (candidates.empty())
        return {};

    const TileList& tiles = *candidates[Random::Instance().Range(0, static_cast<int>(candidates.size()))];
    const std::vector<int> sequence = GameUtils::GetRandomSequenceForDebug(static_cast<int>(tiles.size()));
    return {tiles[sequence[0]], tiles[sequence[1]]};
}
