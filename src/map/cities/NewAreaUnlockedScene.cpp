/*
 * Shows the picture and name of the opened city, with a way to share the news. Both buttons that
 * dismiss it, and a finished share, go through OnClose, which tells the popup state machine to
 * show the next level.
 */
#include "map/cities/NewAreaUnlockedScene.h"

#include "data/tables/PlaceNames.h"
#include "engine/ui/Widgets.h"
#include "framework/audio/AudioManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "map/MainScenePopupStateMachine.h"
#include "social/Sharing.h"
#include "social/connect/FacebookConnect.h"

using namespace Vantrel;

NewAreaUnlockedScene::NewAreaUnlockedScene() : Popup("new_area_unlocked", "UI/NewAreaUnlocked/new_area_unlocked") {}

void NewAreaUnlockedScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", [this] { OnClose(); });
    AddButtonAction("btn_continue", [this] { OnClose(); });
    // Share is handed to the connect scene as its callback, so nothing is shared at the press
    // itself.
    AddButtonAction("btn_share", [this] { UIUtils::PushFacebookConnectScene(Guard([this] { Share(); })); });
}

void NewAreaUnlockedScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    m_city = data.Get<int>("city");
    // The picture numbers run one ahead of the city: city 2 uses picture 3.
    Require<engine::Image>("img_newlevel")->SetSprite(UIUtils::GetImgBgSprite(m_city + 1, CacheGroupName()));
    Require<engine::Label>("txt_city_name")->SetText(PlaceNames::OfCity(m_city));
    AudioManager::Instance().PlaySoundEffect("new_best");
}

void NewAreaUnlockedScene::Share()
{
    GameUtils::ShareNews(Text("new_area_unlocked_share_title", PlaceNames::OfCity(m_city)),
                         Text("new_area_unlocked_share_desc"), "icon_share_city_" + std::to_string(m_city));
    OnClose();
}

void NewAreaUnlockedScene::OnClose()
{
    // Set ahead of Close, so that the flag already stands when the popup goes.
    MainScenePopupStateMachine::Instance().SetIsShowNextLevel(true);
    Close();
}
