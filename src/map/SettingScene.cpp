#include "map/SettingScene.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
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
    // The services' page and the copy that comes with the game both hold every language, chosen after "#".
    const std::string language(TextData::SupportedLanguages.at(TextData::Instance().CurrentLanguageIndex()));
    const std::optional<std::string> notice = OstCommon::AppCenter::Instance().CurrentServer().TryString("noticeUrl");
    engine::Device& device = engine::Device::Instance();

    // An address of any other kind from the server is refused, and the copy stands in for it.
    const bool isNotice = notice && engine::Device::IsWebAddress(*notice);
    const std::filesystem::path copy = engine::Resources::Instance().ContentFolder() / "Help/index.html";
    std::string page = engine::Device::FileUrl(copy, language);
    if (isNotice)
        page = notice->find('#') == std::string::npos ? *notice + "#" + language : *notice;

    // The browser may say only some frames later that it could not start, when this screen may have gone.
    const auto tellNoBrowser = [page] { UIUtils::ShowMessageBox(Text("help_no_browser", page)); };
    if (isNotice)
        device.OpenUrl(page, tellNoBrowser);
    else
        device.OpenFile(copy, language, tellNoBrowser);
}
