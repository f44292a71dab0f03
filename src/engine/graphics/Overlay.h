#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine
{

class Renderer;

// Draws straight onto the finished frame, for debugging displays. Measures are screen pixels.
class Overlay
{
public:
    explicit Overlay(Renderer& renderer) : m_renderer(renderer) {}

    // The text starts in the box's top left corner.
    void DrawText(std::string_view text, const Rect& box, float fontSize, Color color);

private:
    Renderer& m_renderer;
};

} // namespace engine
