/*
 * Runs the main screen frame by frame and owns the map's zoom state. Init binds the widgets, fills
 * the map and glides in on the next target; after that OnFrame refreshes the lives and the wheel
 * button, moves the camera and then updates the map. Camera moves started here go through
 * ZoomAndMoveTo, which raises the cover, flips m_isZoomIn and lowers the cover when the move ends.
 * OnFrame does nothing until Init has set m_mainMap.
 */
#include "map/MainSceneUpdate.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/text/TextData.h"
#include "framework/time/Watch.h"
#include "framework/ui/Sprites.h"
#include "map/MainScene.h"
#include "map/world/LevelIconSinglePan.h"
#include "map/world/MainMap.h"
#include "map/world/MainMapCamera.h"

using namespace Vantrel;
using engine::Vec2;

void MainSceneUpdate::Init(MainMap& map)
{
    const engine::Node& root = GetNode();
    m_mainMap = &map;
    m_txtHealth = root.Require<engine::Label>("txt_health");
    m_txtHealthFullTime = root.Require<engine::Label>("txt_health_full_time");
    m_imgZoom = root.Require<engine::Image>("btn_zoom");
    m_imgCover = root.Require("img_cover");
    m_btnRoulette = root.Require("btn_roulette");

    map.InitHolder();
    const Vec2 target = map.GetNextPoint();
    map.RefreshStaticObject(target);
    map.RefreshTiles(target);

    m_isNew = false;
    // Both calls below flip the flag: true becomes false, so the first jumps to the target zoomed
    // out, and the second turns it back to true and glides in.
    m_isZoomIn = true;
    ZoomAndMoveTo(0, target.x, target.y);
    ZoomAndMoveTo(MainMapCamera::kGlideSeconds, target.x, target.y);

    EventSystem& events = EventSystem::Instance();
    // Clearing the event first keeps a second Init from leaving two handlers on it. It also drops
    // listeners that others have added.
    events.RemoveAllEventListener(Events::ShowImgCover);
    events.AddEventListener(Events::ShowImgCover, this, &MainSceneUpdate::OnShowImgCover);
    events.RemoveAllEventListener(Events::ResetCamera);
    events.AddEventListener(Events::ResetCamera, this, &MainSceneUpdate::OnResetCamera);
}

void MainSceneUpdate::StartZoom()
{
    // Keeps the camera's x and aims at half its height, so only the zoom and the vertical position
    // change.
    const MainMapCamera& camera = MainMapCamera::Instance();
    ZoomAndMoveTo(MainMapCamera::kGlideSeconds, camera.X(), camera.Height() / 2);
}

void MainSceneUpdate::ZoomAndMoveTo(float time, float x, float y)
{
    m_imgCover->SetActive(true);
    m_isZoomIn = !m_isZoomIn;
    const float scale = m_isZoomIn ? MainMapCamera::kZoomedIn : MainMapCamera::kZoomedOut;
    MainMapCamera::Instance().ZoomAndMoveTo(time, x, y, scale, Guard([this] { OnShowImgCover(false); }));
}

void MainSceneUpdate::OnShowImgCover(bool isShown)
{
    m_imgCover->SetActive(isShown);
    if (!isShown)
        RefreshZoomButton();
}

// Goes by the camera, which the opening of a new level also zooms in.
void MainSceneUpdate::RefreshZoomButton()
{
    // Reading the scale back puts the flag right after moves that did not go through
    // ZoomAndMoveTo; the next flip starts from this value.
    m_isZoomIn = MainMapCamera::Instance().Scale() > MainMapCamera::kZoomedOut;
    const std::string_view sprite = m_isZoomIn ? "btn_mainmenu_zoom_out" : "btn_mainmenu_zoom_in";
    m_imgZoom->SetSprite(UIUtils::GetButtonSprite(sprite, MainScene::kCacheGroup));
}

void MainSceneUpdate::OnResetCamera(int level)
{
    // A level without an icon leaves the view as it is.
    if (const engine::Handle<LevelIconSinglePan> icon = m_mainMap->GetLevelIcon(level))
        LookAt(MainMapCamera::MapPointOf(*icon->ObjectInstance()));
}

void MainSceneUpdate::LookAt(Vec2 point)
{
    // ZoomAndMoveTo flips this to true, so the jump ends zoomed in whatever the zoom was before.
    m_isZoomIn = false;
    ZoomAndMoveTo(0, point.x, point.y);
    // The animations and tutorial steps that follow in this very frame need the icons of the new view.
    m_mainMap->Update(*this);
}

void MainSceneUpdate::OnFrame()
{
    if (!m_mainMap)
        return;

    RefreshLives();
    m_btnRoulette->SetActive(Watch::IsDayBeforeThisDay(CurrentAccount().mPlayerBaseInfo().LastMiniGameTime()));
    MainMapCamera::Instance().Update();
    // The end of a camera move runs the next popup step, which may leave the screen.
    if (IsActiveAndEnabled())
        m_mainMap->Update(*this);
}

void MainSceneUpdate::RefreshLives()
{
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    m_txtHealth->SetText(std::to_string(player.Lives()));

    const engine::TimeSpan untilFull = player.LifeFullTime() - engine::Clock::Instance().Now();
    // The remainder counts down to the next life, not to the last one. Were kMinutesPerLife 30, 65
    // minutes until full would show as 05 and the seconds.
    const auto minutes = static_cast<std::int64_t>(untilFull.TotalMinutes()) % PlayerBaseInfo::kMinutesPerLife;
    m_txtHealthFullTime->SetText(untilFull.Ticks() <= 0 ? Text("full")
                                                        : FormatText("{0:d2}:{1:d2}", minutes, untilFull.Seconds()));
}
