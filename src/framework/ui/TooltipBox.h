#pragma once

#include "engine/Forward.h"

#include <string>

namespace Vantrel
{

class Scene;

// A speech bubble over some node of a scene, which a tap anywhere sends away.
class TooltipBox
{
public:
    static void Create(Scene& scene, const engine::NodeRef& parent, const std::string& content);
};

} // namespace Vantrel
