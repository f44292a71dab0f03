/*
 * Stores a scene's arguments by name: a later entry replaces an earlier one of the same name.
 */
#include "framework/scenes/SceneData.h"

#include <fmt/format.h>

namespace Vantrel
{

SceneData::SceneData(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        Set(entry);
}

void SceneData::Set(Entry entry)
{
    // A null value removes the name, so Has denies it and GetOr gives its fallback.
    if (entry.value.has_value())
        m_values[std::move(entry.key)] = std::move(entry.value);
    else
        m_values.erase(entry.key);
}

void SceneData::ThrowMissing(std::string_view key)
{
    throw std::logic_error(fmt::format("the scene's argument \"{}\" is missing or of another type", key));
}

} // namespace Vantrel
