#include "social/results/FriendPassedScene.h"

#include "engine/ui/Widgets.h"
#include "framework/Settings.h"
#include "framework/text/TextData.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/ServerConfig.h"
#include "social/Friends.h"

#include <fmt/format.h>

using namespace Vantrel;

namespace
{

void SharePassedLevel(int level)
{
    const Settings& settings = Settings::Instance();
    const std::string page = ServerConfig::Instance().Item("facebookUrl").value_or("");
    FacebookManager::Instance().Share(
        page.empty() ? settings.Text("socialPageUrl") : page, Text("friend_passed_share_title"),
        Text("friend_passed_share_desc", level + 1),
        fmt::format("{}/cdn/fb_share_res/levels/icon_share_level{}.jpg", settings.Text("contentServerUrl"), level));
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
        CloseAndGoOn();
    });
}

void FriendPassedScene::DidIn()
{
    Require<engine::Animator>("game_object")->Play("friend_passed");
}
