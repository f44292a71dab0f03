#pragma once

#include "engine/Forward.h"

#include <string>
#include <vector>

// What a careful eye would object to, one line each: a text that does not fit, has shrunk too far to be read, lacks a
// glyph or shows a key or a placeholder, and a button that is off screen or too small for a finger.
namespace Blemishes
{

// Of all that shows, including the rows that a list has scrolled out of view.
std::vector<std::string> OnScreen();
std::vector<std::string> OfLabel(engine::Node& node);

} // namespace Blemishes
