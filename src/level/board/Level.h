#pragma once

#include "data/masking/SecretData.h"
#include "engine/Forward.h"
#include "level/TileType.h"
#include "level/board/LevelRenderer.h"
#include "level/rules/Board.h"
#include "online/facebook/FacebookFriendData.h"

#include <cstdint>
#include <memory>

class LevelInputHelper;
struct StoreTileset;

// The board of the level being played, as the player meets it: on screen, taking taps, scoring, and answering the
// boosters. The rules themselves are Board's; LevelManager owns it and hears of the outcomes.
class Level final : public engine::Object, public Board
{
public:
    enum class MagicWandState
    {
        NotUsed,
        CanClickAnyTile, // the next tap takes any tile, blocked or not
        CanClickFlagTile // that tile's twin is flagged, and leaves alone once it is free
    };

    static constexpr int kNoTutorialTile = -1;

    // --- Setting up (Level.cpp)

    static void GlobalInit();

    // An empty board before the level's background.
    void Init(int levelIndex);
    // Lays out the tiles; nothing is free until the first shuffle.
    void Create(const LevelLayout& layout);
    void Destroy();

    const engine::NodeRef& LevelRootObject() const { return m_root; }
    const engine::NodeRef& GetTileObject(int index) const { return Tiles().at(index)->TileObject(); }

    // --- Matching and scoring (LevelMatching.cpp)

    void OnSelectTile(Tile& tile);
    Tile* CurrentSelectedTile() const { return m_currentSelectedTile; }

    void MakeAwardTiles(TileType awardType);
    void MakeFriendTiles(const FacebookFriendData& friendData);
    // The friend on this level's friend tiles, or null.
    const FacebookFriendPtr& FriendData() const { return m_friend; }

    std::int64_t GetScoreTiles() const;
    std::int64_t GetScoreSpeed() const;
    std::int64_t GetStarPoint() const;
    std::int64_t GetLeftPairCount() const;

    // --- Aids (LevelAids.cpp)

    // The callback runs when the tiles have flown in, unless the board has gone by then.
    void Shuffle(engine::Action callback, bool isBeginningOfLevel);

    void ShowBlockedTiles(bool isNeedShow);
    bool HasShowBlocked() const { return m_isShowBlockedTiles; }

    void ShowHint();
    bool IsShowingHint() const { return m_hintTile1 != nullptr; }

    // Puts back the last pair that was matched by two taps. Its points stay.
    void Undo();
    bool CanUndo() const { return m_justRemovedTile1 && m_justRemovedTile2; }

    void UseMagicWand();
    MagicWandState GetMagicWandState() const { return m_magicWandState; }

    // While either index is 0 or more, only those two tiles take taps, and taps and removed pairs fire events.
    void SetTutorialClickTiles(int tile1, int tile2);

    // A debugging aid: plays free pairs until there is none.
    void StartAutoRemove();
    bool IsAutoRemoving() const { return m_isAutoRemoving; }

    // --- Taps and zoom (LevelInput.cpp). Points are in the world.

    void OnMouseDown(engine::Vec2 point);
    void OnMouseDrag(engine::Vec2 delta);
    void OnMouseZoom(float zoom);
    void OnAutoZoom(float rootScale);
    // Fits the remaining tiles to the game area again, and undoes any pinch.
    void ZoomBack();

    // The middle of the face of a tile that stands in its place.
    engine::Vec2 FaceCentreOf(const Tile& tile) const;
    Tile* FindTileAt(engine::Vec2 point, bool notNeedFree) const;

private:
    static constexpr float kRefitTime = 0.5f;

    void OnRetire() override { Destroy(); }
    void OnTileFreed(Tile& tile) override;
    void OnTileBlockedAgain(Tile& tile) override;
    void OnFreeListsChanged() override { UpdateFreeAwardTilesHint(); }

    void CreateBGSprite(const engine::NodeRef& parent);
    void OnCurrentBgChanged();
    void OnCurrentTilesetChanged();
    void FitTiles(float time);
    void UpdateFreeAwardTilesHint();
    void RemoveUnFreedAwardTileHint(Tile& tile);

    void ResetCounters(int pairCount);
    std::int64_t GetRemovedPairCount() const;
    void SetCurrentSelectedTile(Tile* tile, bool keepTipSprite);
    void DropSelection();
    void RemoveTilePair(Tile& tile1, Tile& tile2);
    void RemoveTile(Tile& tile, bool moveRight);
    void RemoveTileByMagnet(Tile& tile, engine::Vec2 magnetTilePos, bool isLastOne);
    void OnTileLeft(Tile& tile);
    void OnRemovePair(Tile& secondTile);
    void PullTilesTo(const Tile& magnet);
    void UpdateLeftPairCount();
    void ReturnPair();
    void AddScoreTiles();
    void AddScoreSpeed();
    void UpdateStarPoint(TileType type);
    void OnScoreUpdate();
    void CheckAfterRemoveTile();
    // A dead end or no free pair stops the play; it also follows a tile that the wand took alone.
    void CheckMovesLeft();
    void InviteFriendIfDue();
    void CelebrateClearedBoard();
    void MakeSpecialTiles(TileType awardType, int pairCount, const FacebookFriendData& friendData);

    void ShuffleLevel(bool noShuffle);
    TilePair FindTutorialHintPair() const;
    void EndHint();
    void UndoRemoveTile(Tile& tile);
    void TakeTileWithWand(Tile& tile);
    bool OnSelectMagicWandFlagTile(Tile& tile);
    void FlagTile(Tile* tile);
    void PassOnFlagIfAmong(const TileList& leavingTiles);
    bool IsTutorialFilterSet() const { return m_tutorialTileIndex1 >= 0 || m_tutorialTileIndex2 >= 0; }
    void AutoRemove();
    TilePair GetFreePairForAutoRemove() const;

    void TapTile(Tile& tile);
    void UpdateRootPosWhenZoom();

    engine::NodeRef m_root; // what a pinch scales and a drag moves
    engine::NodeRef m_tilesRoot;
    engine::SpriteRendererRef m_bgRenderer;
    engine::Handle<LevelInputHelper> m_inputHelper;
    LevelRenderer m_levelRenderer;

    int m_levelIndex = 0;
    bool m_useExplicitTypes = false;
    std::shared_ptr<const StoreTileset> m_currentTileset;
    TileType m_currentLevelAwardType = TileType::Normal;
    FacebookFriendPtr m_friend;
    SecretData m_secretData; // pairs, score and star points

    Tile* m_currentSelectedTile = nullptr;
    Tile* m_hintTile1 = nullptr;
    Tile* m_hintTile2 = nullptr;
    Tile* m_justRemovedTile1 = nullptr;
    Tile* m_justRemovedTile2 = nullptr;
    MagicWandState m_magicWandState = MagicWandState::NotUsed;
    int m_tutorialTileIndex1 = kNoTutorialTile;
    int m_tutorialTileIndex2 = kNoTutorialTile;
    bool m_isShowBlockedTiles = false;
    bool m_isAutoRemoving = false;
};
