#pragma once

#include "engine/animation/Clip.h"

namespace engine
{

struct Blueprint;
struct Element;

// Reads a clip of that node, whose descendants must hold every target. Throws MouldError.
Clip ReadClip(const Element& element, const Blueprint& node);

} // namespace engine
