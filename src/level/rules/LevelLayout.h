#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
class Json;
}

// Says what is wrong with a layout.
class InvalidLayout : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A level's layout file, read and checked: where the tiles stand and which faces there are. Cells are shifted so that
// the smallest x and y are 0.
struct LevelLayout
{
    struct Place
    {
        int x = 0;
        int y = 0;
        int z = 0;
        std::string face;
    };

    // Throws InvalidLayout.
    static LevelLayout FromJson(const engine::Json& json);

    static std::string NameOf(int levelIndex);

    // The stars and the win are counted against the level table's pairs, which a cleared board must reach. Throws
    // InvalidLayout when the board holds another number of tiles.
    void RequirePairs(int pairs) const;

    std::vector<Place> Places;         // in board order, with the faces in the file's order until they are dealt
    std::vector<Place> ExplicitPlaces; // the same places in another order with fixed faces; empty when it has none
    int MaxX = 0;
    int MaxY = 0;
    int MaxZ = 0;
};
