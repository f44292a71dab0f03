/*
 * Wires the two buttons of the video offer: closing may show an interstitial first, while watching
 * leaves the popup and starts the video.
 */
#include "online/ads/WatchVideoScene.h"

#include "level/LevelNavigation.h"
#include "online/ads/ADManager.h"

WatchVideoScene::WatchVideoScene() : Popup("watch_video", "UI/WatchVideoMenu/watch_video_get_life") {}

void WatchVideoScene::Create()
{
    Popup::Create();
    AddButtonAction("btn_close", [this] { OnClose(); });
    AddButtonAction("btn_watch", [this] { OnWatch(); });
}

void WatchVideoScene::OnClose()
{
    // The popup is left from the callback, so it stays until the ad is over, or goes at once when
    // none is shown.
    ADManager::Instance().ShowInterstitial(ADManager::AdLocation::Close,
                                           Guard([](bool) { UIUtils::PopupOrBackToMainScene(); }));
}

void WatchVideoScene::OnWatch()
{
    UIUtils::PopupOrBackToMainScene();
    // No callback is needed, as ADManager itself adds and saves the life.
    ADManager::Instance().ShowInterstitial(ADManager::AdLocation::Video);
}
