/*
 * Turns comma-separated text cells into JSON arrays or objects. Both parsers hand back an absent
 * cell untouched, split the others at commas and convert each value through ParsePiece, which
 * throws when a number does not parse.
 */
#include "framework/TableCells.h"

#include "engine/formats/Strings.h"

using engine::Json;

namespace GameUtils
{
namespace
{
constexpr std::string_view kAbsent = "-1";

template <class Number>
Json Required(std::optional<Number> number, const std::string& piece)
{
    if (!number)
        throw engine::JsonError("\"" + piece + "\" is not a number of the kind expected");
    return *number;
}

template <class T>
Json ParsePiece(const std::string& piece)
{
    if constexpr (std::same_as<T, int>)
        return Required(engine::ParseInt(piece), piece);
    else if constexpr (std::same_as<T, double>)
        return Required(engine::ParseDouble(piece), piece);
    else
        return piece;
}
} // namespace

bool IsValidJsonString(const Json& data)
{
    return data.IsString() && data.AsString() != kAbsent;
}

template <class T>
Json GetArrayJsonData(const Json& cell)
{
    // The whole cell is compared, so "-1" is special only when it stands alone: with int, "-1,4"
    // still gives [-1, 4].
    if (cell.AsString() == kAbsent)
        return cell;
    Json array;
    for (const std::string& piece : engine::Split(cell.AsString(), ','))
        array.Add(ParsePiece<T>(piece));
    return array;
}

template <class T>
Json GetDictJsonData(const Json& cell)
{
    if (cell.AsString() == kAbsent)
        return cell;
    Json object;
    for (const std::string& piece : engine::Split(cell.AsString(), ','))
    {
        const std::vector<std::string> halves = engine::Split(piece, ':');
        // A piece without a colon has one half, and reading halves[1] below would run past the
        // end.
        if (halves.size() < 2)
            throw engine::JsonError("\"" + piece + "\" is not of the form name:value");
        object.Set(halves[0], ParsePiece<T>(halves[1]));
    }
    return object;
}

// The template bodies are visible only in this file, so callers can link just the types listed
// here. Another T needs its own lines, and a branch in ParsePiece unless it is text.
template Json GetArrayJsonData<int>(const Json&);
template Json GetArrayJsonData<double>(const Json&);
template Json GetArrayJsonData<std::string>(const Json&);
template Json GetDictJsonData<int>(const Json&);
template Json GetDictJsonData<double>(const Json&);
template Json GetDictJsonData<std::string>(const Json&);

} // namespace GameUtils
