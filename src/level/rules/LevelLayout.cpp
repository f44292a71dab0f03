/*
 * Turns a level's parsed JSON into checked places. FromJson depends on its order of steps: places
 * are read, shifted to the origin and given faces, and then copied into the explicit list, so the
 * copies carry shifted cells. A failed check throws InvalidLayout through Require, and a JsonError
 * is rethrown as one, so a caller handles both alike.
 */
#include "level/rules/LevelLayout.h"

#include "engine/formats/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using engine::Json;
using Place = LevelLayout::Place;

namespace
{

// Far beyond anything playable; they keep a broken file from asking for a huge grid.
constexpr int kMaxCoordinate = 200;
constexpr int kMaxLayer = 30;
constexpr std::size_t kMaxTiles = 1000;

// A position is an array of z, y and x; the element after them is its key, needed when the file
// fixes the faces.
constexpr std::size_t kKeyElement = 3;

// The reason is written only when it is needed, since most checks run once a tile.
template <class... Arguments>
void Require(bool condition, fmt::format_string<Arguments...> reason, Arguments&&... arguments)
{
    if (!condition)
        throw InvalidLayout(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

// A face name becomes part of an asset path.
const std::string& ReadFace(const Json& entry)
{
    const std::string& face = entry["type"].AsString();
    // Refusing slashes and dots keeps a name such as "../x" from leading the path into another
    // folder.
    Require(!face.empty() && face.find_first_of("/\\.") == std::string::npos, "\"{}\" is not a face name", face);
    return face;
}

std::vector<Place> ReadPlaces(const Json& positions)
{
    Require(!positions.Items().empty(), "it has no tiles");
    Require(positions.Size() <= kMaxTiles, "it has too many tiles");

    std::vector<Place> places;
    std::set<std::tuple<int, int, int>> covered;
    for (const Json& position : positions.Items())
    {
        const int z = position[0].AsInt();
        const int y = position[1].AsInt();
        const int x = position[2].AsInt();
        const auto isNear = [](int cell) { return cell >= -kMaxCoordinate && cell <= kMaxCoordinate; };
        // Checked before the sums below, which therefore stay small. The place is added last, so
        // places.size() is the index of the position being read.
        Require(z >= 0 && z <= kMaxLayer && isNear(x) && isNear(y), "position {} is out of range", places.size());
        // A tile covers two by two cells of its layer. After a tile at 0,0, one at 1,1 is refused
        // because both cover cell 1,1, while one at 2,0 merely touches it.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            Require(covered.emplace(x + dx, y + dy, z).second, "position {} overlaps another", places.size());
        places.push_back({x, y, z, {}});
    }
    return places;
}

// Needs at least one place, which ReadPlaces ensures, since the minimum of an empty range is
// undefined. An x of -3 and one of 5 become 0 and 8, so MaxX is 8. Layers stay as they are.
void ShiftToOrigin(LevelLayout& layout)
{
    const int minX = std::ranges::min(layout.Places, {}, &Place::x).x;
    const int minY = std::ranges::min(layout.Places, {}, &Place::y).y;
    for (Place& place : layout.Places)
    {
        place.x -= minX;
        place.y -= minY;
        layout.MaxX = std::max(layout.MaxX, place.x);
        layout.MaxY = std::max(layout.MaxY, place.y);
        layout.MaxZ = std::max(layout.MaxZ, place.z);
    }
}

void ReadFaces(const Json& tiles, std::vector<Place>& places)
{
    constexpr std::string_view kMismatch = "its pairs do not add up to its {} positions";
    std::size_t next = 0;
    for (const Json& entry : tiles.Items())
    {
        const std::string& face = ReadFace(entry);
        const int pairs = entry["pairs"].AsInt();
        // `next` stays within the size, so the subtraction cannot wrap. With 6 places, entries of
        // 2 and 1 pairs fill 0 to 3 and 4 to 5; another pair is refused before anything is
        // written.
        Require(pairs >= 0 && 2 * static_cast<std::size_t>(pairs) <= places.size() - next, kMismatch, places.size());
        for (int tile = 0; tile < 2 * pairs; ++tile)
            places[next++].face = face;
    }
    Require(next == places.size(), kMismatch, places.size());
}

// `places` must still be in the file's order, because one index reads both lists. The result
// follows the order of explicitTypes.
std::vector<Place> ReadExplicitPlaces(const Json& json, const std::vector<Place>& places)
{
    std::map<int, Place> unfilled;
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        const Json& position = json["positions"][i];
        Require(position.Size() > kKeyElement && unfilled.emplace(position[kKeyElement].AsInt(), places[i]).second,
                "position {} has no key of its own", i);
    }

    std::vector<Place> filled;
    std::set<std::string> unpaired;
    for (const Json& entry : json["explicitTypes"].Items())
    {
        const int key = entry["depth"].AsInt();
        // Extracting removes the key, so a second entry with it is refused, and whatever remains
        // at the end is a position without a face.
        auto place = unfilled.extract(key);
        Require(!place.empty(), "the explicit face with key {} has no position of its own", key);
        place.mapped().face = ReadFace(entry);
        filled.push_back(place.mapped());
        // A face enters the set on its odd appearances and leaves on its even ones: A, B, A leaves
        // B, which is refused.
        if (unpaired.erase(filled.back().face) == 0)
            unpaired.insert(filled.back().face);
    }
    Require(unfilled.empty(), "a position has no explicit face");
    Require(unpaired.empty(), "its explicit faces do not make pairs");
    return filled;
}

} // namespace

LevelLayout LevelLayout::FromJson(const Json& json)
{
    try
    {
        LevelLayout layout;
        layout.Places = ReadPlaces(json["positions"]);
        ShiftToOrigin(layout);
        ReadFaces(json["tiles"], layout.Places);
        if (json.Has("explicitTypes"))
            layout.ExplicitPlaces = ReadExplicitPlaces(json, layout.Places);
        return layout;
    }
    catch (const engine::JsonError& error)
    {
        throw InvalidLayout(error.what());
    }
}

void LevelLayout::RequirePairs(int pairs) const
{
    // The sign is tested first, as a negative number would turn into a huge one in the cast.
    Require(pairs >= 0 && Places.size() == 2 * static_cast<std::size_t>(pairs),
            "it holds {} tiles where level_pairs_count says {} pairs", Places.size(), pairs);
}

std::string LevelLayout::NameOf(int levelIndex)
{
    // Widened before the addition, so that the largest int does not overflow. Index 0 gives
    // "level1".
    return fmt::format("level{}", std::int64_t{levelIndex} + 1);
}
