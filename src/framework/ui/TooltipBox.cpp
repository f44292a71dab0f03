#include "framework/ui/TooltipBox.h"

#include "engine/ui/Widgets.h"
#include "framework/scenes/Scene.h"

namespace Vantrel
{
namespace
{

using namespace engine;

constexpr float kLingerSeconds = 1;

void GrowToHold(Node& box, Label& label, const std::string& content)
{
    const float heightBefore = label.PreferredHeight();
    label.SetText(content);
    box.SetSizeDelta(box.SizeDelta() + Vec2{0, std::max(0.f, label.PreferredHeight() - heightBefore)});
}

} // namespace

void TooltipBox::Create(Scene& scene, const NodeRef& parent, const std::string& content)
{
    const NodeRef root = scene.InstantiateMould(scene.RootObject(), "UI/Common/tooltips");
    const NodeRef box = root->Require("pan_box");
    box->SetWorldPosition(parent->WorldPosition());
    GrowToHold(*box, *root->Require<Label>("txt_content"), content);

    Scene::AddButtonAction(root->GetComponent<Button>(), [root] {
        root->GetComponent<Animator>()->Play("tooltips_out");
        root->SetBlocksTaps(false);
        root->DestroyAfter(kLingerSeconds);
    });
}

} // namespace Vantrel
