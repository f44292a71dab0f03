#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The numbers by which a replay text, and so the game server, knows the commands.
namespace LevelCommandType
{
inline constexpr int Init = 0;
inline constexpr int Touch = 1;
inline constexpr int Reshuffle = 2;
inline constexpr int Undo = 3;
inline constexpr int MagicWand = 4;
inline constexpr int ZoomButton = 5;
inline constexpr int MouseZoom = 6;
inline constexpr int MouseDrag = 7;
inline constexpr int AddTime = 8;
inline constexpr int ShowBlocked = 9;
inline constexpr int Hint = 10;
inline constexpr int MakeFriendTile = 11;
} // namespace LevelCommandType

// Says why a text is no command.
class MalformedReplay : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One thing that the player did to the board or the time, with what it takes to do it again. Its text is
// "type:time stamp,parameters..."; a replay text is such texts joined by ";".
class LevelCommand
{
public:
    // Null for a type that this version does not know. Throws MalformedReplay.
    static std::unique_ptr<LevelCommand> DeserializeCommand(std::string_view data);

    LevelCommand(int type, std::int64_t timestamp) : m_type(type), m_timestamp(timestamp) {}
    virtual ~LevelCommand() = default;

    int Type() const { return m_type; }
    // Milliseconds on the replay clock, which runs from the loading of the level, pauses included.
    std::int64_t Timestamp() const { return m_timestamp; }

    std::string SerializeCommand() const;

    virtual std::string Serialize() const;
    virtual void Deserialize(std::string_view paramData);
    virtual void Run() const {}

protected:
    // Takes the time stamp, and gives the fields that follow it, of which there must be that many.
    std::vector<std::string> ReadFields(std::string_view paramData, std::size_t count);
    static std::int64_t ReadInteger(std::string_view field, std::int64_t min, std::int64_t max);

    // Lengths travel in hundredths, with seven significant digits.
    static std::string WriteFloat(float value);
    static float ReadFloat(std::string_view field);

private:
    int m_type;
    std::int64_t m_timestamp;
};
