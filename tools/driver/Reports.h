#pragma once

#include "engine/formats/Json.h"

// What the driver tells of the running game.
namespace Reports
{

engine::Json State();
engine::Json Tree();

} // namespace Reports
