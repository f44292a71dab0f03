/*
 * Makes a bubble from a mould, places it over the given node, shifts it in from the screen's side
 * and stretches it to its text. A tap on the root's button starts the closing animation and has
 * the bubble destroyed a little later.
 */
#include "framework/ui/TooltipBox.h"

#include "engine/ui/Widgets.h"
#include "framework/scenes/Scene.h"

#include <algorithm>

namespace Vantrel
{
namespace
{

using namespace engine;

constexpr float kLingerSeconds = 1;

void GrowToHold(Node& box, Label& label, const std::string& content)
{
    // Measured before the text changes, so that only the difference is added: 40 before and 100
    // after make the box 60 higher. A shorter text leaves it as it is.
    const float heightBefore = label.PreferredHeight();
    label.SetText(content);
    box.SetSizeDelta(box.SizeDelta() + Vec2{0, std::max(0.f, label.PreferredHeight() - heightBefore)});
}

// Near a side of the screen the bubble gives way, and its tail stays over what it points at.
void KeepOnScreen(Node& box, const Node& screen)
{
    // A screen 1000 wide and a box of 400 leave 300 to either side, so an x of 350 shifts the box
    // by -50 and the tail by +50. A box wider than the screen goes to x 0.
    const float room = std::max(0.f, (screen.Size().x - box.Size().x) / 2);
    const float x = box.AnchoredPosition().x;
    const Vec2 shift{std::clamp(x, -room, room) - x, 0};
    box.SetAnchoredPosition(box.AnchoredPosition() + shift);
    const NodeRef tail = box.Require("img_tail");
    tail->SetAnchoredPosition(tail->AnchoredPosition() - shift);
}

} // namespace

void TooltipBox::Create(Scene& scene, const NodeRef& parent, const std::string& content)
{
    const NodeRef root = scene.InstantiateMould(scene.RootObject(), "UI/Common/tooltips");
    const NodeRef box = root->Require("pan_box");
    box->SetWorldPosition(parent->WorldPosition());
    KeepOnScreen(*box, *root);
    GrowToHold(*box, *root->Require<Label>("txt_content"), content);

    Scene::AddButtonAction(root->GetComponent<Button>(), [root] {
        root->GetComponent<Animator>()->Play("tooltips_out");
        root->SetBlocksTaps(false);
        root->DestroyAfter(kLingerSeconds);
    });
}

} // namespace Vantrel
