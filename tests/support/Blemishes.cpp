/*
 * Walks the nodes under each canvas and collects a line of text for whatever a player would see as
 * broken. OnScreen starts Check at the canvases, and Check hands the opacity and the scrolling
 * state down to the children while all findings go into one list. OfLabel judges a single node's
 * text and can be called alone; it doesn't ask whether the node is visible.
 */
#include "support/Blemishes.h"

#include "driver/Sight.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

using namespace engine;

namespace Blemishes
{
namespace
{

// In canvas units.
constexpr float kScreenHeight = 1024;
constexpr float kFingerWidth = 88;
constexpr float kSmallestReadableFont = 22;
constexpr float kTolerance = 1;

constexpr float kFadedOut = 0.02f;

// The daily gift lists thirty friends at once, in ten rows that are wide but lower than a finger.
constexpr std::string_view kLowRow = "send_20second_gift_cell/toggle_select";

// Only the last question mark counts: "?title" is a missing key, while "Ready?" and "Why? No" are
// not.
bool HasMissingKeyMark(std::string_view text)
{
    const std::size_t mark = text.rfind('?');
    const bool keyFollows =
        mark != text.npos && mark + 1 < text.size() && text[mark + 1] >= 'a' && text[mark + 1] <= 'z';
    return keyFollows || text.ends_with('@');
}

void CheckButton(const Node& node, bool scrolls, std::vector<std::string>& found)
{
    const Vec2 screen = Camera::ScreenSize();
    // On a screen 2048 pixels high a pixel is half a unit, so a button needs about 176 pixels.
    const float unitsPerPixel = kScreenHeight / screen.y;
    const Rect rect = Sight::WindowRectOf(node);
    const Vec2 size = rect.Size() * unitsPerPixel;
    const bool isSmall = std::min(std::abs(size.x), std::abs(size.y)) < kFingerWidth - kTolerance;
    if (isSmall && !node.Path().ends_with(kLowRow) && Sight::IsTappable(node))
        found.push_back(fmt::format("{} is only {:.0f} x {:.0f}", node.Path(), size.x, size.y));

    // The largest overhang of the four sides in pixels, negative when the button lies wholly
    // inside.
    const float beyond = std::max({-rect.min.x, -rect.min.y, rect.max.x - screen.x, rect.max.y - screen.y});
    // A button that covers points near two opposite corners fills the screen, and may run past its
    // edges.
    const bool isBackdrop = rect.Contains(screen * 0.01f) && rect.Contains(screen * 0.99f);
    if (!scrolls && !isBackdrop && beyond * unitsPerPixel > kTolerance)
        found.push_back(fmt::format("{} reaches off the screen", node.Path()));
}

void Check(Node& node, float alpha, bool scrolls, std::vector<std::string>& found)
{
    // Opacity multiplies down the tree: 0.1 inside 0.1 gives 0.01, which hides the node and all
    // below it.
    alpha *= node.Alpha();
    if (!node.IsActive() || alpha < kFadedOut || node.LocalScale().x == 0 || node.LocalScale().y == 0)
        return;

    for (std::string& blemish : OfLabel(node))
        found.push_back(std::move(blemish));
    const Handle<Widget> widget = node.GetComponent<Widget>();
    const bool isDragged = widget && widget->TakesDrags();
    if (widget && widget->TakesTaps() && widget->IsEnabled() && !isDragged)
        CheckButton(node, scrolls, found);
    // What lies under a dragged widget may reach off the screen, because scrolling can bring it
    // in. Its size is still checked.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Check(node.ChildAt(i), alpha, scrolls || isDragged, found);
}

} // namespace

std::vector<std::string> OnScreen()
{
    std::vector<std::string> found;
    for (const NodeRef& canvas : Canvas::All())
        Check(*canvas, 1, false, found);
    return found;
}

std::vector<std::string> OfLabel(Node& node)
{
    std::vector<std::string> found;
    const Handle<Label> label = node.GetComponent<Label>();
    if (!label || label->Text().empty())
        return found;

    const auto report = [&](std::string_view blemish) {
        found.push_back(fmt::format("{} {}: \"{}\"", node.Path(), blemish, label->Text()));
    };
    // A label that cuts holds a person's name, which may be as long as they like.
    const float fontSize = TextLayout::Fit(label->Text(), label->Style(), node.LocalRect().Size()).fontSize;
    // Overflow is reported instead of shrinking, not with it. A label styled at 18 is measured
    // against 18, one styled at 40 against 22.
    if (label->Overflows())
        report("overflows");
    else if (fontSize < std::min(kSmallestReadableFont, label->Style().fontSize) && !label->Style().cuts)
        report(fmt::format("has shrunk to {:.0f}", fontSize));
    if (label->LacksGlyphs())
        report("lacks a glyph");
    if (HasMissingKeyMark(label->Text()))
        report("shows a missing key");
    if (label->Text().find('{') != std::string::npos)
        report("shows a placeholder");
    return found;
}

} // namespace Blemishes
