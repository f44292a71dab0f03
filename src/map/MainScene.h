#pragma once

#include "data/tables/TableRows.h"
#include "framework/scenes/Scene.h"

#include <array>
#include <memory>

class CloudAnimationPan;
class LocalAccount;
class MainMap;
class MainSceneUpdate;
class MissionHeadPan;

// The hub between levels: the world map under the lives, the coins, the mission badges and the buttons that lead
// everywhere else. Whenever it gets control back, it lets MainScenePopupStateMachine show what is due.
class MainScene final : public Vantrel::Scene
{
public:
    static constexpr std::string_view kCacheGroup = "main";
    static constexpr std::string_view kWideMould = "UI/MainMenu/main_menu";
    static constexpr std::string_view kNarrowMould = "UI/MainMenu/main_menu2";

    // Empty unless the main screen is the current one.
    static engine::Handle<MainScene> Current();

    MainScene();
    ~MainScene() override;

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void PostEnter() override;
    void Exit() override;
    void OnBecomeTop(bool needRefresh) override;
    void Destroy() override;

    ::MainMap& MainMap() const { return *m_mainMap; }
    engine::NodeRef GetBtnStore() const { return Require("btn_store"); }
    void RefreshLimitedOfferButtonState();
    // Brings the player's next target into view at once, for a step that points at it.
    void LookAtNextTarget();

private:
    void BindButtons();
    void FollowAccount();
    void RefreshMissions();
    void RefreshCoins();
    void ShowBadge(std::string_view subject, bool isShown);

    void OnRefreshCoins();
    void OnUpdateMessageIcon(int count);
    void OnPostEnter();

    std::weak_ptr<LocalAccount> m_account; // the one on show
    engine::Owned<::MainMap> m_mainMap;
    engine::Handle<MainSceneUpdate> m_mainSceneUpdate;
    engine::Owned<CloudAnimationPan> m_cloudAnimationPan;
    std::array<engine::Owned<MissionHeadPan>, kMissionSlotCount> m_missionHeadPanList;
};
