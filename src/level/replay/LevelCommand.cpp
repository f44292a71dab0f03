/*
 * Turns commands into text and back, and holds the number formats that they share.
 * DeserializeCommand splits off the type, has MakeCommand build an empty command of that type, and
 * lets its Deserialize read the rest through ReadFields, ReadInteger and ReadFloat. These throw
 * MalformedReplay at the first field that does not fit, and the half-filled command is then
 * destroyed.
 */
#include "level/replay/LevelCommand.h"

#include "engine/formats/Strings.h"
#include "level/replay/Commands.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace
{

constexpr float kFloatUnit = 100;
// Far below the largest float, about 3.4e38, so the cast in ReadFloat stays in range.
constexpr double kLargestFloatField = 1e30;

// The command comes with time stamp 0 and default values, to be filled by Deserialize.
std::unique_ptr<LevelCommand> MakeCommand(int type)
{
    switch (type)
    {
    case LevelCommandType::Init:
        return std::make_unique<CommandInit>();
    case LevelCommandType::Touch:
        return std::make_unique<CommandTouch>();
    case LevelCommandType::Reshuffle:
        return std::make_unique<CommandReshuffle>();
    case LevelCommandType::Undo:
        return std::make_unique<CommandUndo>();
    case LevelCommandType::MagicWand:
        return std::make_unique<CommandMagicWand>();
    case LevelCommandType::ZoomButton:
        return std::make_unique<CommandZoomButton>();
    case LevelCommandType::MouseZoom:
        return std::make_unique<CommandMouseZoom>();
    case LevelCommandType::MouseDrag:
        return std::make_unique<CommandMouseDrag>();
    case LevelCommandType::AddTime:
        return std::make_unique<CommandAddTime>();
    case LevelCommandType::ShowBlocked:
        return std::make_unique<CommandShowBlocked>();
    case LevelCommandType::Hint:
        return std::make_unique<CommandHint>();
    case LevelCommandType::MakeFriendTile:
        return std::make_unique<CommandMakeFriendTile>();
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<LevelCommand> LevelCommand::DeserializeCommand(std::string_view data)
{
    const std::vector<std::string> pieces = engine::Split(data, ':');
    const std::optional<int> type = engine::ParseInt(pieces.front());
    // A second colon is refused too, so parameters must not contain one.
    if (pieces.size() != 2 || !type)
        throw MalformedReplay("a command is not a type and its parameters");

    std::unique_ptr<LevelCommand> command = MakeCommand(*type);
    // The parameters of an unknown type go unread, and the caller gets null, which it can tell
    // from a broken text.
    if (command)
        command->Deserialize(pieces.back());
    return command;
}

std::string LevelCommand::SerializeCommand() const
{
    return fmt::format("{}:{}", m_type, Serialize());
}

std::string LevelCommand::Serialize() const
{
    return std::to_string(m_timestamp);
}

void LevelCommand::Deserialize(std::string_view paramData)
{
    ReadFields(paramData, 0);
}

std::vector<std::string> LevelCommand::ReadFields(std::string_view paramData, std::size_t count)
{
    std::vector<std::string> fields = engine::Split(paramData, ',');
    // One more than asked for, because of the time stamp: with a count of 2, "300,150,-200" sets
    // the stamp to 300 and returns "150" and "-200".
    if (fields.size() != count + 1)
        throw MalformedReplay(fmt::format("a command of type {} has {} fields", m_type, fields.size()));
    m_timestamp = ReadInteger(fields.front(), 0, std::numeric_limits<std::int64_t>::max());
    fields.erase(fields.begin());
    return fields;
}

std::int64_t LevelCommand::ReadInteger(std::string_view field, std::int64_t min, std::int64_t max)
{
    const std::optional<std::int64_t> value = engine::ParseLong(field);
    if (!value || *value < min || *value > max)
        throw MalformedReplay(fmt::format("a field is not a whole number from {} to {}", min, max));
    return *value;
}

std::string LevelCommand::WriteFloat(float value)
{
    const float scaled = value * kFloatUnit;
    // Negative zero equals 0 as well, so "-0" is not written. Large values get an exponent;
    // 1.23456789 becomes "123.4568".
    return scaled == 0 ? "0" : fmt::format("{:.7G}", static_cast<double>(scaled));
}

float LevelCommand::ReadFloat(std::string_view field)
{
    const std::optional<double> value = engine::ParseDouble(field);
    // Written as a negated <= so that NaN, for which every such comparison is false, is refused
    // along with the too large.
    if (!value || !(std::abs(*value) <= kLargestFloatField))
        throw MalformedReplay("a field is not a number");
    return static_cast<float>(*value) / kFloatUnit;
}
