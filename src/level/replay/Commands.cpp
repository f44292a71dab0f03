/*
 * Writes and reads the parameters of each replay command, and carries the command out. The texts
 * begin with the time stamp, which ReadFields takes off again, so the Deserialize methods see just
 * their own fields, in the order in which Serialize wrote them. Run hands the stored values to the
 * level manager or the current board, so it needs a loaded level. Input that does not fit throws
 * MalformedReplay while it is read, before anything is run.
 */
#include "level/replay/Commands.h"

#include "engine/formats/Crypto.h"
#include "engine/scene/Node.h"
#include "framework/random/GameRandom.h"
#include "framework/scenes/SceneManager.h"
#include "framework/time/CountDownTimer.h"
#include "framework/ui/Effects.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "level/screens/LevelScene.h"

#include <fmt/format.h>

#include <limits>

namespace
{

// One day, 86,400,000 ms, which still fits the int in which the product is worked out. It bounds
// what a single command may add.
constexpr std::int64_t kLongestAddedTimeMs = 24 * 60 * 60 * 1000;
constexpr float kTouchMarkTime = 1;
constexpr int kTouchMarkOrder = 10000;

Level& CurrentBoard()
{
    return *LevelManager::Instance().CurrentLevel();
}

// A replay that waits for a reshuffle goes on without one when a recorded command has given the board a move again.
void GoOnIfTheBoardMoves()
{
    // An open pop-up keeps the level waiting, free pair or not.
    if (CurrentBoard().HasFreePair() && !Vantrel::SceneManager::Instance().HasPopUpScene())
        LevelManager::Instance().ResumeLevel();
}

} // namespace

std::string CommandInit::Serialize() const
{
    // Seed 77 with award type 1 at time 0 gives "0,77,1".
    return fmt::format("{},{},{}", Timestamp(), RandomSeed, AwardTileType);
}

void CommandInit::Deserialize(std::string_view paramData)
{
    using Limits = std::numeric_limits<std::int64_t>;
    const std::vector<std::string> fields = ReadFields(paramData, 2);
    // A seed may be any 64-bit number, negative ones too.
    RandomSeed = ReadInteger(fields[0], Limits::min(), Limits::max());
    // Held to the range from Normal to Friend, so a number outside it is refused here and does not
    // reach the level manager.
    AwardTileType = static_cast<int>(
        ReadInteger(fields[1], static_cast<int>(TileType::Normal), static_cast<int>(TileType::Friend)));
}

void CommandInit::Run() const
{
    GameUtils::RandomSeed(RandomSeed);
    LevelManager::Instance().SetAwardTileType(AwardTileType);
}

std::string PointCommand::Serialize() const
{
    // The point (1.5, -2) at 300 ms gives "300,150,-200".
    return fmt::format("{},{},{}", Timestamp(), WriteFloat(X), WriteFloat(Y));
}

void PointCommand::Deserialize(std::string_view paramData)
{
    const std::vector<std::string> fields = ReadFields(paramData, 2);
    X = ReadFloat(fields[0]);
    Y = ReadFloat(fields[1]);
}

void CommandTouch::Run() const
{
    // Shows the viewer where the click fell; the press itself is the call below.
    UIUtils::PlaceEffectAnimationOnLevelObject(*LevelScene::Instance(), CurrentBoard().LevelRootObject(),
                                               "InGame/effect_debug_click", kTouchMarkTime, kTouchMarkOrder)
        ->SetWorldPosition({X, Y});
    LevelManager::Instance().OnMouseDown({X, Y});
}

void CommandMouseDrag::Run() const
{
    LevelManager::Instance().OnMouseDrag({X, Y});
}

std::string CommandMouseZoom::Serialize() const
{
    return fmt::format("{},{}", Timestamp(), WriteFloat(Zoom));
}

void CommandMouseZoom::Deserialize(std::string_view paramData)
{
    // ReadFields has thrown unless there is exactly one field, so front() has something to give.
    Zoom = ReadFloat(ReadFields(paramData, 1).front());
}

void CommandMouseZoom::Run() const
{
    LevelManager::Instance().OnMouseZoom(Zoom);
}

std::string CommandAddTime::Serialize() const
{
    return fmt::format("{},{}", Timestamp(), TimeMs);
}

void CommandAddTime::Deserialize(std::string_view paramData)
{
    // A negative time is refused: a replay can add time but not take it away.
    TimeMs = ReadInteger(ReadFields(paramData, 1).front(), 0, kLongestAddedTimeMs);
}

void CommandAddTime::Run() const
{
    LevelManager& manager = LevelManager::Instance();
    manager.AddTime(TimeMs);
    // Sets the timer going again after the time has been added, in case it stood still.
    manager.PlayTimer()->Resume();
}

std::string CommandMakeFriendTile::Serialize() const
{
    // An address holds a colon and may hold commas or semicolons, which separate the parts of a
    // replay text. Base64 uses none of them.
    return fmt::format("{},{}", Timestamp(), engine::Crypto::ToBase64(FriendIconURL));
}

void CommandMakeFriendTile::Deserialize(std::string_view paramData)
{
    std::optional<std::string> url = engine::Crypto::FromBase64(ReadFields(paramData, 1).front());
    if (!url)
        throw MalformedReplay("a friend's picture address is not Base64");
    FriendIconURL = std::move(*url);
}

void CommandMakeFriendTile::Run() const
{
    FacebookFriendData friendData;
    friendData.Url = FriendIconURL;
    CurrentBoard().MakeFriendTiles(friendData);

    // In the recording the friend came before the search for a move, and may have passed the wand's flag to a free
    // tile.
    GoOnIfTheBoardMoves();
}

template <>
void CommandReshuffle::Run() const
{
    // Outside running play the command is passed over without an error.
    if (LevelManager::Instance().IsLevelUnderWay())
        LevelManager::Instance().ChangeState(LevelManager::LevelState::Level_Shuffle);
}

template <>
void CommandUndo::Run() const
{
    CurrentBoard().Undo();
    // Games recorded while the wand's first tile was followed by no search for a move may hold an undo where play
    // stood still for want of a free pair.
    GoOnIfTheBoardMoves();
}

template <>
void CommandMagicWand::Run() const
{
    CurrentBoard().UseMagicWand();
}

template <>
void CommandZoomButton::Run() const
{
    LevelManager::Instance().OnZoomButton();
}

template <>
void CommandShowBlocked::Run() const
{
    // The command stands for switching the display on; it carries no value for switching it off.
    CurrentBoard().ShowBlockedTiles(true);
}

template <>
void CommandHint::Run() const
{
    LevelManager::Instance().UseHint();
}
