#pragma once

#include "level/rules/LevelCellMap.h"

#include <string>
#include <string_view>
#include <vector>

// Tiles grouped by face. Groups stand in the order in which their faces first came, also once they are empty again:
// the hint, the magnet and the special tiles break their ties by that order.
class FaceGroups
{
public:
    struct Group
    {
        std::string face;
        TileList tiles;
    };

    // The face's tiles; a new face gets an empty group at the end.
    TileList& operator[](std::string_view face);

    // Null for a face that has no group.
    const TileList* Find(std::string_view face) const;

    void Clear() { m_groups.clear(); }
    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }

private:
    std::vector<Group> m_groups;
};
