#include "map/SettingScene.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "framework/Settings.h"
#include "framework/text/TextData.h"
#include "online/platform/AppCenter.h"
#include "shell/SoundSwitches.h"

using namespace Vantrel;

SettingScene::SettingScene() : Popup("setting", "UI/MainMenu/set_menu") {}

void SettingScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_help", OnHelp);
    AddButtonAction("btn_close", [this] { OnClose(); });
}

void SettingScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    UIUtils::BindSoundSwitches(RootObject());

    const AccountBaseInfo& identity = CurrentAccount().mAccountBaseInfo();
    const engine::LabelRef id = Require<engine::Label>("txt_id");
    id->SetActive(identity.Uid() != 0);
    id->SetText(Text("support_id") + " " + identity.UidString());
}

void SettingScene::OnHelp()
{
    // The device refuses anything but a web address, and the built-in page then stands in for the server's.
    engine::Device& device = engine::Device::Instance();
    const std::optional<std::string> page = OstCommon::AppCenter::Instance().CurrentServer().TryString("noticeUrl");
    if (!page || !device.OpenUrl(*page))
        device.OpenUrl(Settings::Instance().Text("contentServerUrl") + "/cdn/help/index.html");
}
