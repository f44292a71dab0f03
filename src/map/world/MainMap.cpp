/*
 * Fills the world map with the objects that are in view. Load makes an inactive tree of holders
 * that mark the places, InitHolder collects them, and RefreshStaticObject makes the fixtures and
 * places the first objects. From then on Update compares the holders with the camera's view: a pan
 * is made when its holder first comes into view, parked when it leaves and reused when it returns.
 * Progress is read from the account on each pass, while m_levelUnlocked keeps the level noted by
 * Load or ForgetPlayer for GetNextObject.
 */
#include "map/world/MainMap.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Dialogs.h"
#include "level/LevelNavigation.h"
#include "map/PendingRequests.h"
#include "map/world/Clouds.h"
#include "map/world/FriendIconPan.h"
#include "map/world/LevelIconPan.h"
#include "map/world/LevelIconSinglePan.h"
#include "map/world/MainMapCamera.h"
#include "map/world/TicketIconPan.h"
#include "online/facebook/FacebookManager.h"
#include "online/login/StartAndLoginManager.h"

#include <algorithm>

using namespace Vantrel;
using engine::Node;
using engine::NodeRef;
using engine::Rect;
using engine::Vec2;

namespace
{

constexpr Vec2 kArrowOffset{0, 40};

int CurrentLevel()
{
    return CurrentAccount().mPlayerLevelInfo().LevelUnlocked();
}

int CityOf(int level)
{
    return DataMgr::Instance().Level(level).city;
}

int CityUnlocked()
{
    return CurrentAccount().mCityUnlockInfo().CityUnlocked();
}

// The view is in map units, whose y grows downwards.
bool IsInView(const Node& holder, const Rect& view)
{
    // The holder's own rectangle is scaled and moved to its map point. At point (100, 200) with
    // scale 0.5, corners (-50, -50) and (50, 50) become (75, 175) and (125, 225).
    const Vec2 point = MainMapCamera::MapPointOf(holder);
    const Rect rect = holder.LocalRect();
    const Rect placed{point + rect.min * holder.LocalScale(), point + rect.max * holder.LocalScale()};
    return !placed.Intersection(view).IsEmpty();
}

bool IsInView(const std::vector<NodeRef>& holders, int index, const Rect& view)
{
    // The range is checked first, so a level or city without a holder counts as out of view.
    return index >= 0 && index < std::ssize(holders) && IsInView(*holders[index], view);
}

void Show(const NodeRef& object, const NodeRef& layer, const Node& holder)
{
    // Only a parked or new, inactive object needs its parent set; the position is copied on every
    // call.
    if (!object->IsActive())
    {
        object->SetParent(layer);
        object->SetActive(true);
    }
    object->SetAnchoredPosition(holder.AnchoredPosition());
}

void PutAway(const NodeRef& object)
{
    // Does nothing for an object never made or already parked, so the update may call it on every
    // pass.
    if (!object || !object->IsActive())
        return;

    object->SetActive(false);
    object->SetParent({});
}

// Looks a pan up without adding an entry, as operator[] would. A missing key gives an empty
// reference, which PutAway accepts.
template <class PanMap>
NodeRef ObjectOf(const PanMap& pans, int key)
{
    const auto found = pans.find(key);
    return found == pans.end() ? NodeRef() : found->second->ObjectInstance();
}

// Progress that came from the server may have carried the player into a city that needs no key.
void OpenUngatedCity()
{
    // UpdateObjects calls this before it places anything, so that the same pass already draws with
    // the city's new state. The level handed on is the one before the current, the last one won.
    const int city = CityOf(CurrentLevel());
    if (city > CityUnlocked() && !DataMgr::Instance().City(city).needUnlock)
        CurrentAccount().mCityUnlockInfo().UpdateCityUnlock(CurrentLevel() - 1);
}

// Tickets that have arrived meanwhile are collected first, so that the popup counts them.
void KnockAtGate(int city)
{
    const auto openPopup = [city] { SceneManager::Instance().PushScene("UnlockMoreLevelsScene", {{"city", city}}); };
    // Both logins are needed to collect requests; without them the popup opens at once.
    if (!FacebookManager::Instance().IsLoggedIn() || !StartAndLoginManager::Instance().IsLogin())
    {
        openPopup();
        return;
    }

    // Serves success and failure alike, so a failed request still hides the waiting sign and opens
    // the popup.
    const auto stopWaiting = [openPopup] {
        UIUtils::HideWaiting();
        openPopup();
    };
    UIUtils::ShowWaiting();
    CollectPendingRequests([stopWaiting](const engine::Json&) { stopWaiting(); }, stopWaiting);
}

} // namespace

MainMap::MainMap() = default;
MainMap::~MainMap() = default;

void MainMap::Load(Scene& scene, const NodeRef& rootObject)
{
    const engine::ScrollViewRef scrollView = rootObject->Require<engine::ScrollView>("scroll_view");
    const NodeRef holderElement = rootObject->Require("holder_element");
    m_scene = &scene;
    m_content = scrollView->Content();
    m_roadLayer = holderElement->Require("layer_road");
    m_cloudLayer = holderElement->Require("layer_clouds");
    m_signLayer = holderElement->Require("layer_signs");

    m_holderContent = scene.InstantiateMould(rootObject, kHolderMould);
    m_holderContent->SetActive(false); // only ever measured

    MainMapCamera::Instance().Init(scrollView);
    // GetNextObject goes by this level even after the account has moved on.
    m_levelUnlocked = CurrentLevel();
}

MainMap::Holders MainMap::FindHolders(std::string_view prefix, std::size_t count) const
{
    Holders holders;
    // The lists are later indexed by level or city number, so the names must run from 0 without a
    // gap: with 0, 1 and 3 present, index 2 would be holder 3. Missing numbers at the end only
    // make the list shorter.
    for (std::size_t number = 0; number < count; ++number)
        if (const NodeRef holder = m_holderContent->FindDescendant(std::string(prefix) + std::to_string(number)))
            holders.push_back(holder);
    return holders;
}

void MainMap::InitHolder()
{
    const std::size_t levelCount = DataMgr::Instance().LevelData().size();
    const std::size_t cityCount = DataMgr::Instance().CityData().size();
    m_levelIconHolderList = FindHolders("holder_level_icon_", levelCount);
    m_friendIconHolderList = FindHolders("holder_friend_icon_", levelCount);
    m_triggerCityList = FindHolders("trigger_city_", cityCount);
    m_cloudHolderList = FindHolders("holder_cloud_", cityCount);

    // Keyed by city, since a city may have no ticket holder. The loop ends at the first number the
    // city table lacks.
    m_ticketIconHolderMap.clear();
    for (int city = 0; DataMgr::Instance().HasCity(city); ++city)
        if (const NodeRef holder = m_holderContent->FindDescendant("holder_ticket_icon_" + std::to_string(city)))
            m_ticketIconHolderMap[city] = holder;
    m_holderComingSoon = m_holderContent->FindDescendant("holder_coming_soon");
}

void MainMap::RefreshStaticObject(Vec2 cameraPosition)
{
    // The arrow stands for all the fixtures, which are made together. They must exist before
    // UpdateObjects, which uses the arrow without a check.
    if (!m_indicateArrow)
        CreateFixtures();
    UpdateObjects(cameraPosition);

    EventSystem& events = EventSystem::Instance();
    // Clears the event first, so that a repeated call leaves one listener for this map. It drops
    // the listeners of other objects too.
    events.RemoveAllEventListener(Events::UpdateFriendIcon);
    events.AddEventListener(Events::UpdateFriendIcon, this, &MainMap::OnUpdateFriendIcon);
}

void MainMap::CreateFixtures()
{
    m_indicateArrow = m_scene->InstantiateMould(m_content, "UI/MainScene/indicate_arrow");
    m_imgIndicateArrow = m_indicateArrow->Require("img_arrow_down");
    m_levelIconPan = engine::MakeOwned<LevelIconPan>();
    m_levelIconPan->Create(*m_scene, m_content);
    m_levelIconEffect = m_scene->InstantiateMould(m_content, "UI/MainScene/level_icon_effect");
    m_levelIconEffectAnimator = m_levelIconEffect->Require<engine::Animator>("game_object");
    // The animated icon and its effect start out parked until a clip needs them, so both must have
    // been made by now.
    RemoveAnimation();

    EventSystem::Instance().AddEventListener(Events::RefreshCityUnlockFriend, this, &MainMap::OnTicketReceived);
}

void MainMap::RefreshTiles(Vec2 cameraPosition)
{
    m_background.Fill(m_content, cameraPosition.x);
}

void MainMap::Destroy()
{
    // Parked objects hang under no parent, so the map lets go of its pans and fixtures itself.
    m_levelIconPanMap.clear();
    m_shownLevels.clear();
    m_friendIconPanMap.clear();
    m_ticketIconPanMap.clear();
    m_cloudPanMap.clear();
    m_levelIconPan.reset();
    engine::Destroy(m_comingSoon);
    engine::Destroy(m_indicateArrow);
    engine::Destroy(m_levelIconEffect);
    EventSystem::Instance().RemoveEventListener(Events::RefreshCityUnlockFriend, this, &MainMap::OnTicketReceived);
}

void MainMap::ForgetPlayer()
{
    // Friend heads and gates are filled when they are made, so they are dropped and made again for
    // the new player. Level icons and clouds may stay, as each pass refreshes them from the
    // current account.
    m_levelUnlocked = CurrentLevel();
    m_friendIconPanMap.clear();
    m_ticketIconPanMap.clear();
}

// --- Every frame

void MainMap::Update(engine::Component& host)
{
    const Vec2 cameraPosition = MainMapCamera::Instance().Position();
    m_background.Stream(host.GetNode(), cameraPosition.x);
    UpdateObjects(cameraPosition);
}

void MainMap::UpdateObjects(Vec2 cameraPosition)
{
    // The order matters: the arrow comes after the level and ticket icons because it points at one
    // of their objects, which may have been made in this same pass.
    const Rect view = MainMapCamera::Instance().ViewAt(cameraPosition);
    OpenUngatedCity();
    UpdateLevelIcons(view);
    UpdateFriendIcons(view);
    UpdateTicketIcons(view);
    UpdateClouds(view);
    UpdateIndicateArrow();
    UpdateComingSoon(view);
}

void MainMap::UpdateLevelIcons(const Rect& view)
{
    std::vector<int> levelsInView;
    // Cities beyond the current one show no level icons. The city's trigger area is tested first,
    // which spares testing each level of a city out of view.
    const int currentCity = CityOf(CurrentLevel());
    for (int city = 0; city <= currentCity; ++city)
    {
        if (!IsInView(m_triggerCityList, city, view))
            continue;

        // A city with start 20 and count 15 covers levels 20 to 34. Levels are gathered in rising
        // order, which the binary search below relies on.
        const auto [start, count] = DataMgr::Instance().CityLevelCount().at(city);
        for (int level = start; level < start + count; ++level)
            if (IsInView(m_levelIconHolderList, level, view))
                levelsInView.push_back(level);
    }

    // Compares with the last pass before the list is replaced. If 4, 5 and 6 were shown and 5, 6
    // and 7 are in view, 4 is parked and 7 appears.
    for (const int level : m_shownLevels)
        if (!std::binary_search(levelsInView.begin(), levelsInView.end(), level))
            PutAway(ObjectOf(m_levelIconPanMap, level));
    for (const int level : levelsInView)
        ShowLevelIcon(level);
    m_shownLevels = std::move(levelsInView);
}

void MainMap::ShowLevelIcon(int level)
{
    // Adds an empty slot for a level seen for the first time; the pan made for it stays in the map
    // when parked.
    engine::Owned<LevelIconSinglePan>& icon = m_levelIconPanMap[level];
    // Without a callback the tap action from the first refresh stays, and an unchanged condition
    // costs no redraw.
    if (icon)
        icon->RefreshData(level);
    else
    {
        icon = engine::MakeOwned<LevelIconSinglePan>();
        icon->Create(*m_scene, m_roadLayer)->SetName("level_icon_" + std::to_string(level));
        icon->RefreshData(level, [level] { UIUtils::PushChooseLevelScene(level); });
    }
    Show(icon->ObjectInstance(), m_roadLayer, *m_levelIconHolderList[level]);
}

void MainMap::UpdateFriendIcons(const Rect& view)
{
    // The loop below visits only levels that have a group now, so heads whose level has lost its
    // group must be parked here.
    if (m_friends.Refresh())
        RegroupFriendIcons();

    for (const auto& [level, friends] : m_friends.Groups())
    {
        if (IsInView(m_friendIconHolderList, level, view))
            ShowFriendIcon(level, friends);
        else
            PutAway(ObjectOf(m_friendIconPanMap, level));
    }
}

void MainMap::RegroupFriendIcons()
{
    for (const auto& [level, head] : m_friendIconPanMap)
    {
        // The whole group is passed, as AddFriends skips those already counted.
        if (const auto group = m_friends.Groups().find(level); group != m_friends.Groups().end())
            head->AddFriends(group->second);
        else
            PutAway(head->ObjectInstance());
    }
}

void MainMap::ShowFriendIcon(int level, const FacebookFriendList& friends)
{
    engine::Owned<FriendIconPan>& head = m_friendIconPanMap[level];
    if (!head)
    {
        head = engine::MakeOwned<FriendIconPan>();
        head->Create(*m_scene, m_signLayer)->SetName("friend_icon_" + std::to_string(level));
        // A group is made by adding a friend to it, so front() exists. In a group of three, this
        // call counts one and AddFriends the other two.
        head->RefreshData(friends.front());
        head->AddFriends(friends);
    }
    Show(head->ObjectInstance(), m_signLayer, *m_friendIconHolderList[level]);
}

void MainMap::UpdateTicketIcons(const Rect& view)
{
    const int currentCity = CityOf(CurrentLevel());
    for (const auto& [city, holder] : m_ticketIconHolderMap)
    {
        // The gate appears once the player's level lies in its city. An unlocked city keeps its
        // gate, and UpdateEnable sets its state on every pass.
        if (DataMgr::Instance().City(city).needUnlock && city <= currentCity && IsInView(*holder, view))
            ShowTicketIcon(city, *holder);
        else
            PutAway(ObjectOf(m_ticketIconPanMap, city));
    }
}

void MainMap::ShowTicketIcon(int city, const Node& holder)
{
    engine::Owned<TicketIconPan>& gate = m_ticketIconPanMap[city];
    if (!gate)
    {
        gate = engine::MakeOwned<TicketIconPan>();
        gate->Create(*m_scene, m_roadLayer)->SetName("ticket_icon_" + std::to_string(city));
        gate->RefreshData(city, [city] { KnockAtGate(city); });
    }
    gate->UpdateEnable(city);
    Show(gate->ObjectInstance(), m_roadLayer, holder);
}

void MainMap::UpdateClouds(const Rect& view)
{
    const int cityUnlocked = CityUnlocked();
    for (int city = 0; city < std::ssize(m_cloudHolderList); ++city)
    {
        // With city 3 unlocked, clouds start at city 4.
        if (city > cityUnlocked && IsInView(m_cloudHolderList, city, view))
            ShowCloud(city);
        else
            PutAway(ObjectOf(m_cloudPanMap, city));
    }
}

void MainMap::ShowCloud(int city)
{
    engine::Owned<CloudPan>& cloud = m_cloudPanMap[city];
    if (!cloud)
    {
        cloud = engine::MakeOwned<CloudPan>();
        cloud->Create(*m_scene, m_cloudLayer, city);
    }
    // Unlocking a city changes the distance of those after it, so the thickness is set on every
    // pass.
    cloud->RefreshData(city);
    Show(cloud->ObjectInstance(), m_cloudLayer, *m_cloudHolderList[city]);
}

void MainMap::UpdateIndicateArrow()
{
    const NodeRef target = TargetObject(CurrentLevel());
    // Without a target the whole arrow is hidden. SetShowIndicateArrow switches the image inside
    // instead, so this line does not undo it on the next pass.
    m_indicateArrow->SetActive(static_cast<bool>(target));
    if (target)
        m_indicateArrow->SetAnchoredPosition(target->AnchoredPosition() + kArrowOffset);
}

void MainMap::UpdateComingSoon(const Rect& view)
{
    // The holder tree may have no such holder, and then the sign is never made.
    if (!m_holderComingSoon || !IsInView(*m_holderComingSoon, view))
    {
        PutAway(m_comingSoon);
        return;
    }

    if (!m_comingSoon)
        m_comingSoon = m_scene->InstantiateMould(m_signLayer, "UI/MainScene/coming_soon");
    Show(m_comingSoon, m_signLayer, *m_holderComingSoon);
}

void MainMap::OnUpdateFriendIcon()
{
    for (const auto& [level, head] : m_friendIconPanMap)
        head->UpdateAddHpIcon();
}

void MainMap::OnTicketReceived()
{
    // Gates not made yet get their data in ShowTicketIcon.
    for (const auto& [city, gate] : m_ticketIconPanMap)
        gate->RefreshData(city);
}

// --- For the main screen's animations and the tutorials

engine::Handle<LevelIconSinglePan> MainMap::GetLevelIcon(int level) const
{
    // Gives null for a level whose icon has not been made; an icon that is found may be parked.
    const auto found = m_levelIconPanMap.find(level);
    return found == m_levelIconPanMap.end() ? nullptr : found->second.get();
}

NodeRef MainMap::GetNextObject() const
{
    // Returns holders, not pans, so the place is known before it has ever been in view. If the
    // noted level lies in city 3 and only city 2 is unlocked, the answer is the gate of city 3.
    if (const int city = CityOf(m_levelUnlocked); CityUnlocked() < city)
    {
        const auto gate = m_ticketIconHolderMap.find(city);
        return gate == m_ticketIconHolderMap.end() ? NodeRef() : gate->second;
    }
    // A level past the last holder gives an empty reference.
    return m_levelUnlocked < std::ssize(m_levelIconHolderList) ? m_levelIconHolderList[m_levelUnlocked] : NodeRef();
}

Vec2 MainMap::GetNextPoint() const
{
    const NodeRef holder = GetNextObject();
    // With nothing to go to, the answer is where the camera already stands.
    return holder ? MainMapCamera::MapPointOf(*holder) : MainMapCamera::Instance().Position();
}

NodeRef MainMap::TargetObject(int level) const
{
    const int city = CityOf(level);
    // The same choice as in GetNextObject, but for the object itself, so it is empty until that
    // object has been made.
    return CityUnlocked() < city ? ObjectOf(m_ticketIconPanMap, city) : ObjectOf(m_levelIconPanMap, level);
}

void MainMap::SetShowIndicateArrow(bool isShow)
{
    if (m_imgIndicateArrow)
        m_imgIndicateArrow->SetActive(isShow);
}

void MainMap::PlayerAnimationAt(int index, std::string_view name, const NodeRef& node)
{
    // One animated icon serves all levels, so it takes on this level's look before the clip
    // starts.
    m_levelIconPan->RefreshData(index);
    m_levelIconPan->PlayerAnimation(name, node);
    // Matches by prefix, so level_icon_star1 and level_icon_star3 both bring the effect, whose
    // animator plays a clip of the same name.
    if (name.starts_with(LevelIconSinglePan::kStarClip))
    {
        Show(m_levelIconEffect, m_content, *node);
        m_levelIconEffectAnimator->Play(name);
    }
}

void MainMap::RemoveAnimation()
{
    m_levelIconPan->RemoveAnimation();
    PutAway(m_levelIconEffect);
}

void MainMap::SetMissionCheckEnable(bool isEnable)
{
    m_levelIconPan->SetMissionCheckEnable(isEnable);
}

bool MainMap::IsInCamera(const Node& node, Vec2 cameraPosition)
{
    // Takes the camera position as an argument, so it can also answer for a place the camera has
    // not reached.
    return IsInView(node, MainMapCamera::Instance().ViewAt(cameraPosition));
}

bool MainMap::IsInCamera(const Node& node)
{
    return IsInCamera(node, MainMapCamera::Instance().Position());
}
