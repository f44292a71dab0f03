#pragma once

#include "engine/formats/Json.h"

// What the driver tells of the running game.
namespace Reports
{

engine::Json State();
engine::Json Tree();
// Throws DriverError while no level is loaded.
engine::Json Tiles();

} // namespace Reports
