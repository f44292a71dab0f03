/*
 * Shows the player's picture beside that of the friend who was passed and offers to share the
 * news. Enter fills the popup, and DidIn plays its animation.
 */
#include "social/results/FriendPassedScene.h"

#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "social/Friends.h"
#include "social/Sharing.h"

#include <fmt/format.h>

using namespace Vantrel;

namespace
{

void SharePassedLevel(int level)
{
    // The text counts levels from 1 and the icon from 0: level 4 is announced as 5 with
    // levels/icon_share_level4.
    GameUtils::ShareNews(Text("friend_passed_share_title"), Text("friend_passed_share_desc", level + 1),
                         fmt::format("levels/icon_share_level{}", level));
}

} // namespace

FriendPassedScene::FriendPassedScene() : AfterLevelPopup("friend_passed", "UI/FriendPassed/friend_passed") {}

void FriendPassedScene::Enter(const SceneData& data)
{
    AfterLevelPopup::Enter(data);
    const FacebookFriendData& passed = *data.Get<FacebookFriendPtr>("facebookFriendData");
    Friends::ShowPicture(Require<engine::Image>("img_head"), passed.Url);
    Friends::ShowOwnPicture(Require<engine::Image>("img_head_self"));
    Require<engine::Label>("txt_passed_someone")->SetText(Text("passed_someone", Friends::ShortName(passed.FirstName)));

    AddButtonAction("btn_share", [this, level = data.Get<int>("facebookFriendLevel")] {
        SharePassedLevel(level);
        // Closes right after the share is started, without waiting for its result.
        CloseAndGoOn();
    });
}

void FriendPassedScene::DidIn()
{
    Require<engine::Animator>("game_object")->Play("friend_passed");
}
