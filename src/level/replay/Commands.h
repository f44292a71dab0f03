/*
 * Declares one class for each kind of replay command, with the values it carries. The recorder
 * builds them with a time stamp and values; a reader builds them empty, through the default
 * arguments, and lets Deserialize fill them in. Commands with a point share their text through
 * PointCommand, and those without values share the PlainCommand template, so that they differ just
 * in type number and Run. A new kind also needs its number in LevelCommandType and a case in
 * MakeCommand.
 */
#pragma once

#include "level/TileType.h"
#include "level/replay/LevelCommand.h"

// The commands of a replay. Running one spends no item.

// Opens every replay: all that the deal depends on.
class CommandInit final : public LevelCommand
{
public:
    explicit CommandInit(std::int64_t timestamp = 0, std::int64_t randomSeed = 0,
                         TileType awardTileType = TileType::Normal)
        : LevelCommand(LevelCommandType::Init, timestamp), RandomSeed(randomSeed),
          AwardTileType(static_cast<int>(awardTileType))
    {}

    std::string Serialize() const override;
    void Deserialize(std::string_view paramData) override;
    void Run() const override;

    std::int64_t RandomSeed;
    // Kept as the plain number that goes into the text.
    int AwardTileType;
};

// The text of a command that carries a point or a movement, in world units.
class PointCommand : public LevelCommand
{
public:
    // The type comes from the derived class, which must also supply Run; the one inherited from
    // LevelCommand does nothing.
    PointCommand(int type, std::int64_t timestamp, float x, float y) : LevelCommand(type, timestamp), X(x), Y(y) {}

    std::string Serialize() const override;
    void Deserialize(std::string_view paramData) override;

    // Hundredths in the text: 1.25 is written as 125, and digits beyond the seventh are lost.
    float X;
    float Y;
};

// Runs as a press of the mouse at the point, so the board answers it as it would answer the
// player.
class CommandTouch final : public PointCommand
{
public:
    explicit CommandTouch(std::int64_t timestamp = 0, float x = 0, float y = 0)
        : PointCommand(LevelCommandType::Touch, timestamp, x, y)
    {}

    void Run() const override;
};

class CommandMouseDrag final : public PointCommand
{
public:
    explicit CommandMouseDrag(std::int64_t timestamp = 0, float x = 0, float y = 0)
        : PointCommand(LevelCommandType::MouseDrag, timestamp, x, y)
    {}

    void Run() const override;
};

class CommandMouseZoom final : public LevelCommand
{
public:
    explicit CommandMouseZoom(std::int64_t timestamp = 0, float zoom = 0)
        : LevelCommand(LevelCommandType::MouseZoom, timestamp), Zoom(zoom)
    {}

    std::string Serialize() const override;
    void Deserialize(std::string_view paramData) override;
    void Run() const override;

    // Not a length, but written in hundredths like one.
    float Zoom;
};

class CommandAddTime final : public LevelCommand
{
public:
    explicit CommandAddTime(std::int64_t timestamp = 0, std::int64_t timeMs = 0)
        : LevelCommand(LevelCommandType::AddTime, timestamp), TimeMs(timeMs)
    {}

    std::string Serialize() const override;
    void Deserialize(std::string_view paramData) override;
    void Run() const override;

    // Reading accepts 0 up to one day; the constructor takes the value as it is.
    std::int64_t TimeMs;
};

class CommandMakeFriendTile final : public LevelCommand
{
public:
    explicit CommandMakeFriendTile(std::int64_t timestamp = 0, std::string friendIconUrl = {})
        : LevelCommand(LevelCommandType::MakeFriendTile, timestamp), FriendIconURL(std::move(friendIconUrl))
    {}

    std::string Serialize() const override;
    void Deserialize(std::string_view paramData) override;
    void Run() const override;

    std::string FriendIconURL; // Base64 in the text
};

// A command that is nothing but its type and its time.
template <int kType>
class PlainCommand final : public LevelCommand
{
public:
    // The text is the base class's time stamp alone: an undo at 4.5 seconds is "3:4500".
    explicit PlainCommand(std::int64_t timestamp = 0) : LevelCommand(kType, timestamp) {}

    // Has no general body, so a type without its own specialization fails to link instead of doing
    // nothing in a replay.
    void Run() const override;
};

using CommandReshuffle = PlainCommand<LevelCommandType::Reshuffle>;
using CommandUndo = PlainCommand<LevelCommandType::Undo>;
using CommandMagicWand = PlainCommand<LevelCommandType::MagicWand>;
using CommandZoomButton = PlainCommand<LevelCommandType::ZoomButton>;
using CommandShowBlocked = PlainCommand<LevelCommandType::ShowBlocked>;
using CommandHint = PlainCommand<LevelCommandType::Hint>;

// The specializations must be declared before any code makes such a command, or the compiler would
// take the general template for them. Their bodies are in Commands.cpp.
template <>
void CommandReshuffle::Run() const;
template <>
void CommandUndo::Run() const;
template <>
void CommandMagicWand::Run() const;
template <>
void CommandZoomButton::Run() const;
template <>
void CommandShowBlocked::Run() const;
template <>
void CommandHint::Run() const;
