#pragma once

#include <string>

// What the player calls a row of the level table or the city table, in their language.
namespace PlaceNames
{

std::string OfLevel(int level);
std::string OfCity(int city);

} // namespace PlaceNames
