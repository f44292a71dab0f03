#pragma once

namespace engine
{

// How a picture is coloured before its tint.
enum class Material
{
    Default,
    Gray,
    SingleColor // only the picture's outline, filled with the tint
};

} // namespace engine
