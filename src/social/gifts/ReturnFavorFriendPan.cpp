/*
 * Shows one friend's picture and plays its entrance after a delay that grows with its index.
 * Create must come first, since RefreshData looks up parts of the object it makes.
 */
#include "social/gifts/ReturnFavorFriendPan.h"

#include "engine/ui/Widgets.h"
#include "social/Friends.h"

using namespace Vantrel;

namespace
{

constexpr float kStaggerSeconds = 0.2f;

} // namespace

engine::NodeRef ReturnFavorFriendPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    return Instantiate(scene, parent, "UI/UnlockMoreLevelsMenu/return_favor_friend");
}

void ReturnFavorFriendPan::RefreshData(const FacebookFriendData& friendData, int index)
{
    Friends::ShowPicture(Require<engine::Image>("img_friend"), friendData.Url);
    // Index 0 has no delay, index 3 waits 0.6 seconds.
    ObjectInstance()->After(static_cast<float>(index) * kStaggerSeconds,
                            [this] { Require<engine::Animator>("pan_animator")->Play("in"); });
}
