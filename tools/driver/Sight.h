#pragma once

#include "engine/Forward.h"

#include <optional>
#include <string_view>
#include <vector>

// What a player sees of the canvases, and can reach. Points and rectangles are window pixels from the top left.
namespace Sight
{

engine::Vec2 WindowPointOf(engine::Vec2 worldPoint);
engine::Vec2 ScreenPointOf(engine::Vec2 windowPoint);
engine::Rect WindowRectOf(const engine::Node& node);

// Active, not faded out, and neither off screen nor masked away; in drawing order.
std::vector<engine::NodeRef> VisibleNodes();
// The visible nodes with that name, or whose path ends so, the foremost first.
std::vector<engine::NodeRef> VisibleNodes(std::string_view nameOrPath);

// A point at which a tap would land on the node, on something within it, or on the widget that it is a part of.
std::optional<engine::Vec2> ReachablePoint(const engine::Node& node);
// Whether it is itself a working widget that a finger can reach.
bool IsTappable(const engine::Node& node);

} // namespace Sight
