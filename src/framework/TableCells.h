#pragma once

#include "engine/formats/Json.h"

// The designers' lists inside a table cell. The text "-1" marks an absent value and is returned as it is. T is int,
// double or std::string; a piece that is not a T, or a cell that is not a text, throws engine::JsonError.
namespace GameUtils
{

bool IsValidJsonString(const engine::Json& data);

// "3,5,7" gives [3, 5, 7].
template <class T>
engine::Json GetArrayJsonData(const engine::Json& cell);

// "a:1,b:2" gives {"a": 1, "b": 2}.
template <class T>
engine::Json GetDictJsonData(const engine::Json& cell);

} // namespace GameUtils
