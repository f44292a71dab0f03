/*
 * Looks faces up by a linear search, which keeps the groups in order of arrival; adding a group
 * may invalidate references to the others' tiles.
 */
#include "level/rules/FaceGroups.h"

#include <algorithm>

TileList& FaceGroups::operator[](std::string_view face)
{
    const auto group = std::ranges::find(m_groups, face, &Group::face);
    return group != m_groups.end() ? group->tiles : m_groups.emplace_back(Group{std::string(face), {}}).tiles;
}

const TileList* FaceGroups::Find(std::string_view face) const
{
    const auto group = std::ranges::find(m_groups, face, &Group::face);
    return group != m_groups.end() ? &group->tiles : nullptr;
}
