/*
 * Carries the board from a tapped tile to a removed pair and on to the end of the level. Selecting
 * a second tile with the same face removes both, then OnRemovePair books the pair and
 * CheckAfterRemoveTile decides how play goes on. The counts and scores sit in m_secretData under
 * string keys, and the number of removed pairs is derived from total and left. Special tiles are
 * made here too, by changing the faces of tiles already on the board, after which the list of free
 * tiles is built anew.
 */
#include "level/board/Level.h"

#include "data/records/PlayerAchievements.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/StoreWare.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "level/GameplayConfig.h"
#include "level/LevelManager.h"
#include "level/replay/LevelRecorder.h"
#include "level/replay/LevelReplayer.h"
#include "level/rules/SpecialTiles.h"
#include "level/screens/LevelScene.h"
#include "social/RandomFriend.h"

#include <fmt/format.h>

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr std::string_view kTotalPairs = "m_totoalPairCount";
constexpr std::string_view kLeftPairs = "m_leftPairCount";
constexpr std::string_view kStarPoint = "m_starPoint";
constexpr std::string_view kLastSpeedBonusPair = "m_lastSpeedBonusPair";
constexpr std::string_view kScoreTiles = "score_tiles";
constexpr std::string_view kScoreSpeed = "score_speed";

constexpr int kPairsPerSpeedBonus = 10;
constexpr std::int64_t kBonusTimeMs = 5000; // for a pair of clock or friend tiles
constexpr float kMagnetSoundDelay = 0.5f;
constexpr float kCompleteDelay = 0.3f;

void Play(std::string_view sound)
{
    AudioManager::Instance().PlaySoundEffect(sound);
}

void Add(SecretData& counters, std::string_view key, std::int64_t amount)
{
    counters.Set(key, counters.Get(key) + amount);
}

// A replay holds the added time as a command of its own.
void AddBonusTime()
{
    if (!LevelReplayer::IsReplayOn())
        LevelManager::Instance().AddTime(kBonusTimeMs);
}

} // namespace

// --- Selecting and removing

void Level::OnSelectTile(Tile& tile)
{
    if (!tile.IsInFreeList)
        return;
    if (!Tile::GetAwardTileFace(tile.Type).empty())
        Play("click_item_tile");

    Tile* const selected = m_currentSelectedTile;
    // A second tap on the selected tile lets go of it, but its face stays in the preview because
    // keepTipSprite is true.
    if (selected == &tile)
    {
        tile.SwitchMarkSelected(false);
        SetCurrentSelectedTile(nullptr, true);
        Play("click_down");
        return;
    }

    Play("click_tile");
    // Faces decide a match, not types or indices.
    if (selected && selected->Face == tile.Face)
    {
        RemoveTilePair(*selected, tile);
        m_justRemovedTile1 = selected;
        m_justRemovedTile2 = &tile;
        // The selection is cleared before the pair is booked, because a magnet pair pulls further
        // tiles in OnRemovePair and RemoveTileByMagnet compares them with the selected one.
        SetCurrentSelectedTile(nullptr, false);
        OnRemovePair(tile);
        // Must come after OnRemovePair, which lowers the count of pairs left that this check
        // reads.
        CheckAfterRemoveTile();
        return;
    }

    if (selected)
        selected->SwitchMarkSelected(false);
    SetCurrentSelectedTile(&tile, false);
    tile.SwitchMarkSelected(true);
}

// Changes the pointer, the preview and the start time of the automatic hint, but not the mark on
// any tile: callers switch that themselves, before or after.
void Level::SetCurrentSelectedTile(Tile* tile, bool keepTipSprite)
{
    m_currentSelectedTile = tile;
    if (tile)
    {
        const SpriteRendererRef& friendIcon = tile->FriendIconSpriteDrawer();
        LevelScene::Instance()->SetCurrentTileSprite(tile->GetSprite(), friendIcon ? friendIcon->GetSprite() : nullptr);
    }
    else if (!keepTipSprite)
        LevelScene::Instance()->SetCurrentTileSprite(LevelRenderer::Sizes().s_blankTileSprite);
    LevelManager::Instance().ResetAutoHintStartTime();
}

void Level::DropSelection()
{
    if (!m_currentSelectedTile)
        return;
    m_currentSelectedTile->SwitchMarkSelected(false);
    SetCurrentSelectedTile(nullptr, false);
}

// Each tile slides out towards an open side, and away from the other when it can.
void Level::RemoveTilePair(Tile& tile1, Tile& tile2)
{
    const bool isFirstRight = tile1.TileObject()->LocalPosition().x > tile2.TileObject()->LocalPosition().x;
    Tile& left = isFirstRight ? tile2 : tile1;
    Tile& right = isFirstRight ? tile1 : tile2;
    // Both directions are settled before either tile goes, so removing the first cannot change the
    // way of the second. A left tile with both sides open goes left; one with its left side
    // blocked goes right.
    const bool leftMovesRight = !left.IsLeftFree;
    const bool rightMovesRight = right.IsRightFree;
    RemoveTile(left, leftMovesRight);
    RemoveTile(right, rightMovesRight);
}

void Level::RemoveTile(Tile& tile, bool moveRight)
{
    Play("remove_tile");
    tile.Remove(moveRight);
    OnTileLeft(tile);
}

void Level::RemoveTileByMagnet(Tile& tile, Vec2 magnetTilePos, bool isLastOne)
{
    // A magnet that the wand completes takes one tap, so another tile can still be selected.
    if (&tile == m_currentSelectedTile)
        DropSelection();
    tile.RemoveByMagnet(magnetTilePos, isLastOne);
    OnTileLeft(tile);
}

// The common end of both ways of removal. A hint that points at the leaving tile is ended, since
// its pair can no longer be taken.
void Level::OnTileLeft(Tile& tile)
{
    RemoveUnFreedAwardTileHint(tile);
    TakeOff(tile);
    if (&tile == m_hintTile1 || &tile == m_hintTile2)
        EndHint();
}

// --- What a pair earns

void Level::OnRemovePair(Tile& secondTile)
{
    UpdateLeftPairCount();
    AddScoreTiles();
    UpdateStarPoint(secondTile.Type);
    if (IsTutorialFilterSet())
        EventSystem::Instance().TriggerEvent(Events::RemoveOnePair);

    switch (secondTile.Type)
    {
    case TileType::Magnet:
        PullTilesTo(secondTile);
        break;
    case TileType::Star:
        Play("remove_star_tile");
        break;
    case TileType::Clock:
        Play("remove_clock_tile");
        AddBonusTime();
        break;
    case TileType::Friend:
        AddBonusTime();
        break;
    case TileType::Normal:
        break;
    }
}

void Level::PullTilesTo(const Tile& magnet)
{
    const std::optional<TileList> group = FindTilesNeedRemoveByMagnet();
    if (!group)
        return;

    PassOnFlagIfAmong(*group);
    // The group is read as consecutive pairs, so each odd index closes one and books it. With four
    // tiles, indices 1 and 3 book a pair, and index 3 is also passed as the last one.
    for (std::size_t i = 0; i < group->size(); ++i)
    {
        Tile& tile = *(*group)[i];
        RemoveTileByMagnet(tile, magnet.TileObject()->LocalPosition(), i + 1 == group->size());
        if (i % 2 == 1)
            OnRemovePair(tile);
    }
    GameUtils::DelayCallAction(kMagnetSoundDelay, [] { Play("remove_magnet_tile"); });
}

void Level::ResetCounters(int pairCount)
{
    // Replacing the whole store also drops the scores, the star points and the speed bonus mark of
    // the board before.
    m_secretData = {};
    m_secretData.Set(kTotalPairs, pairCount);
    m_secretData.Set(kLeftPairs, pairCount);
}

void Level::UpdateLeftPairCount()
{
    Add(m_secretData, kLeftPairs, -1);

    // Each bonus is paid once, even when an undo lets the count come by again.
    const std::int64_t removed = GetRemovedPairCount();
    // With 20 pairs removed and the mark at 10, the bonus is paid and the mark becomes 20. An undo
    // to 19 and another pair bring 20 again, but 20 > 20 fails and nothing is paid.
    if (removed % kPairsPerSpeedBonus == 0 && removed > m_secretData.Get(kLastSpeedBonusPair))
    {
        m_secretData.Set(kLastSpeedBonusPair, removed);
        AddScoreSpeed();
    }

    const std::int64_t usedSeconds = LevelManager::Instance().PlayTimer()->GetTotalUsedTime() / 1000;
    // The achievement counts tiles, hence two for each pair, and whole seconds of play.
    CurrentAccount().mPlayerAchievements().CheckAchievementMatchTilesInTime(static_cast<int>(removed * 2),
                                                                            static_cast<int>(usedSeconds));
}

// Gives back the pair count alone; score, star points and the speed bonus mark stay as they are.
void Level::ReturnPair()
{
    Add(m_secretData, kLeftPairs, 1);
}

void Level::AddScoreTiles()
{
    // The points are read from the tile set in use at this moment, so a change of set affects
    // later pairs and not those already scored.
    Add(m_secretData, kScoreTiles, m_currentTileset->Point);
    OnScoreUpdate();
}

void Level::AddScoreSpeed()
{
    Play("speed_bonus");
    // The division drops the part of a second: 95700 ms left count as 95 seconds.
    const std::int64_t secondsLeft = LevelManager::Instance().PlayTimer()->GetRemainingMilliseconds() / 1000;
    const std::int64_t bonus = secondsLeft * GameplayConfig::Instance().s_scoreSpeedPerSec;
    Add(m_secretData, kScoreSpeed, bonus);
    OnScoreUpdate();
    LevelScene::Instance()->ShowAddScoreSpeed(bonus);
}

void Level::UpdateStarPoint(TileType type)
{
    // A pair of stars is worth two points, any other pair one.
    Add(m_secretData, kStarPoint, type == TileType::Star ? 2 : 1);
    LevelManager::Instance().OnUpdateStarPoint(static_cast<int>(GetStarPoint()));
}

void Level::OnScoreUpdate()
{
    LevelScene::Instance()->SetScore(GetScoreTiles() + GetScoreSpeed());
}

std::int64_t Level::GetScoreTiles() const
{
    return m_secretData.Get(kScoreTiles);
}

std::int64_t Level::GetScoreSpeed() const
{
    return m_secretData.Get(kScoreSpeed);
}

std::int64_t Level::GetStarPoint() const
{
    return m_secretData.Get(kStarPoint);
}

std::int64_t Level::GetLeftPairCount() const
{
    return m_secretData.Get(kLeftPairs);
}

std::int64_t Level::GetRemovedPairCount() const
{
    // Derived rather than stored, so the two counts cannot drift apart: 72 in total with 70 left
    // makes 2 removed.
    return m_secretData.Get(kTotalPairs) - GetLeftPairCount();
}

// --- How the level goes on

void Level::CheckAfterRemoveTile()
{
    // The friend comes before the check for moves, because new friend tiles change faces and
    // rebuild the free list.
    InviteFriendIfDue();
    if (GetLeftPairCount() == 0)
        CelebrateClearedBoard();
    else
        CheckMovesLeft();
}

void Level::CheckMovesLeft()
{
    // Having no move at all is tested first; a reshuffle is asked for when IsNoMove is false but
    // no free pair is at hand.
    if (IsNoMove())
        LevelManager::Instance().OnDeadLevel();
    else if (!HasFreePair())
        LevelManager::Instance().OnNeedReshuffle();
}

void Level::CelebrateClearedBoard()
{
    // The clock stops at once, so the short wait before the completion scene costs no time.
    LevelManager::Instance().PlayTimer()->Pause();
    LevelManager::Instance().OnBoardCleared();
    m_root->After(kCompleteDelay, [] {
        // The level may have ended during the delay, and then the completion scene must not open
        // over it.
        if (LevelManager::Instance().CurrentLevelState() == LevelManager::LevelState::Level_End)
            return;
        Play("tessorin_complete");
        SceneManager::Instance().PushScene("LevelComplete");
    });
}

// --- Special tiles

// In a replay the recorded command brings the friend: a pick of our own would change every later draw.
void Level::InviteFriendIfDue()
{
    // A friend already held in m_friend ends the check, so a board with one does not draw another.
    if (m_friend || LevelReplayer::IsReplayOn() ||
        !SpecialTiles::IsFriendDue(m_secretData.Get(kTotalPairs), GetRemovedPairCount()))
        return;

    m_friend = GameUtils::GetRandomFacebookFriendData();
    // Without a friend m_friend stays empty, so the next removed pair can try again.
    if (!m_friend)
        return;
    // The command is recorded here and not in MakeFriendTiles, which therefore changes the tiles
    // without recording anything.
    LevelRecorder::Instance().RecordMakeFriendTile(m_friend->Url);
    MakeFriendTiles(*m_friend);
}

void Level::MakeFriendTiles(const FacebookFriendData& friendData)
{
    MakeSpecialTiles(TileType::Friend, 1, friendData);
    // Faces have changed, and with them which tiles match, so the free list must be built again.
    // MakeSpecialTiles leaves this to its callers.
    ReInitFreeTilesList();
}

void Level::MakeAwardTiles(TileType awardType)
{
    m_currentLevelAwardType = awardType;
    const int tileCount = static_cast<int>(Tiles().size());
    const int pairCount = SpecialTiles::AwardPairCount(awardType, tileCount);
    GameUtils::Log(fmt::format("total pair count={} awardPairsCount={}", tileCount / 2, pairCount));

    MakeSpecialTiles(awardType, pairCount, {});
    if (awardType == TileType::Magnet)
        Play("magnet_show2");
    else if (awardType == TileType::Star)
        Play("star_show2");
    ReInitFreeTilesList();
}

void Level::MakeSpecialTiles(TileType awardType, int pairCount, const FacebookFriendData& friendData)
{
    const TileList chosen = SpecialTiles::Choose(Tiles(), pairCount);
    PassOnFlagIfAmong(chosen);
    for (Tile* tile : chosen)
    {
        if (awardType == TileType::Friend)
            tile->ChangeToFriendTile(friendData);
        else
            tile->ChangeToAwardTile(awardType);
    }
    // A hint survives when its two tiles still share a face, whether neither changed or both did.
    // If just one was changed, the hint no longer shows a pair and must end.
    if (IsShowingHint() && m_hintTile1->Face != m_hintTile2->Face)
        EndHint();
}
