#pragma once

#include "engine/Forward.h"
#include "map/world/FriendsByLevel.h"
#include "map/world/MapBackground.h"

#include <map>
#include <string_view>
#include <vector>

namespace Vantrel
{
class Scene;
}

class CloudPan;
class FriendIconPan;
class LevelIconPan;
class LevelIconSinglePan;
class TicketIconPan;

// The scrolling world map. A layout of anchors says where each level icon, friend's head, city gate and cloud stands;
// each is made when its anchor first comes into view, put away when that leaves the view, and used again.
class MainMap final : public engine::Object
{
public:
    // The layout of anchors.
    static constexpr std::string_view kHolderMould = "UI/MainMenu/main_menu_holder_content";

    MainMap();
    ~MainMap() override;

    void Load(Vantrel::Scene& scene, const engine::NodeRef& rootObject);
    void InitHolder();
    // The first fill of the objects, and of the background.
    void RefreshStaticObject(engine::Vec2 cameraPosition);
    void RefreshTiles(engine::Vec2 cameraPosition);
    // Every frame; the component hosts the delayed loads of the background.
    void Update(engine::Component& host);
    // Lets go of the background while another screen is shown.
    void Unload() { m_background.Unload(); }
    void Destroy();
    // Drops the level, the friends' heads and the gates that it has taken from another account.
    void ForgetPlayer();

    // The player's level as far as the map has shown it: it catches up when the new level's icon opens.
    int LevelUnlocked() const { return m_levelUnlocked; }
    void SetLevelUnlocked(int level) { m_levelUnlocked = level; }

    // Empty until the icon has been in view.
    engine::Handle<LevelIconSinglePan> GetLevelIcon(int level) const;
    // The next target is the icon of LevelUnlocked, or the gate of its city while that is shut. The first gives its
    // anchor, the second the icon or gate itself; either may be empty.
    engine::NodeRef GetNextObject() const;
    engine::NodeRef GetNextRealObject() const { return TargetObject(m_levelUnlocked); }
    // Where the camera should look for it.
    engine::Vec2 GetNextPoint() const;
    void SetShowIndicateArrow(bool isShow);

    // Plays a clip of the animated icon in place of that level icon's node.
    void PlayerAnimationAt(int index, std::string_view name, const engine::NodeRef& node);
    void RemoveAnimation();
    void SetMissionCheckEnable(bool isEnable);

    static bool IsInCamera(const engine::Node& node, engine::Vec2 cameraPosition);
    static bool IsInCamera(const engine::Node& node);

private:
    using Holders = std::vector<engine::NodeRef>;
    template <class PanClass>
    using Pans = std::map<int, engine::Owned<PanClass>>;

    Holders FindHolders(std::string_view prefix, std::size_t count) const;
    engine::NodeRef TargetObject(int level) const;
    void CreateFixtures();

    void UpdateObjects(engine::Vec2 cameraPosition);
    void UpdateLevelIcons(const engine::Rect& view);
    void ShowLevelIcon(int level);
    void UpdateFriendIcons(const engine::Rect& view);
    void RegroupFriendIcons();
    void ShowFriendIcon(int level, const FacebookFriendList& friends);
    void UpdateTicketIcons(const engine::Rect& view);
    void ShowTicketIcon(int city, const engine::Node& holder);
    void UpdateClouds(const engine::Rect& view);
    void ShowCloud(int city);
    void UpdateIndicateArrow();
    void UpdateComingSoon(const engine::Rect& view);

    void OnUpdateFriendIcon();
    void OnTicketReceived();

    engine::Handle<Vantrel::Scene> m_scene;
    engine::NodeRef m_content;
    MapBackground m_background;
    int m_levelUnlocked = 0;

    // The three layers of "holder_element", lowest first.
    engine::NodeRef m_roadLayer;
    engine::NodeRef m_cloudLayer;
    engine::NodeRef m_signLayer;

    engine::NodeRef m_holderContent;
    Holders m_triggerCityList;
    Holders m_levelIconHolderList;
    Holders m_friendIconHolderList;
    std::map<int, engine::NodeRef> m_ticketIconHolderMap;
    Holders m_cloudHolderList;
    engine::NodeRef m_holderComingSoon;

    Pans<LevelIconSinglePan> m_levelIconPanMap;
    std::vector<int> m_shownLevels; // ascending
    Pans<FriendIconPan> m_friendIconPanMap;
    FriendsByLevel m_friends;
    Pans<TicketIconPan> m_ticketIconPanMap;
    Pans<CloudPan> m_cloudPanMap;
    engine::NodeRef m_comingSoon;
    engine::NodeRef m_indicateArrow;
    engine::NodeRef m_imgIndicateArrow;
    engine::Owned<LevelIconPan> m_levelIconPan;
    engine::NodeRef m_levelIconEffect;
    engine::AnimatorRef m_levelIconEffectAnimator;
};
