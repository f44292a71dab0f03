#pragma once

#include "engine/core/Services.h"
#include "framework/scenes/SceneData.h"

class MainScene;

// Decides what the main screen shows next. Other features raise one-shot flags here, and each run performs the first
// step that is due. A step's popup or animation runs it again when it ends, so prompts come one after another.
class MainScenePopupStateMachine : public engine::Service<MainScenePopupStateMachine>
{
public:
    void ChangeToNextState();
    // For each entry of the start screen. A pending logout survives it.
    void Reinit() { m_flags = {}; }

    // --- Raised at login and on return from the background

    bool IsLogout() const { return m_isLogout; }
    void SetIsLogout(bool isRaised) { m_isLogout = isRaised; }
    bool IsShowMessageScene() const { return m_flags.showMessageScene; }
    void SetIsShowMessageScene(bool isRaised) { m_flags.showMessageScene = isRaised; }
    // What the inbox is opened with: "rawResult".
    const Vantrel::SceneData& MessageSceneData() const { return m_messageSceneData; }
    void SetMessageSceneData(Vantrel::SceneData data) { m_messageSceneData = std::move(data); }
    bool IsShowFacebookConnect() const { return m_flags.showFacebookConnect; }
    void SetIsShowFacebookConnect(bool isRaised) { m_flags.showFacebookConnect = isRaised; }

    // --- Raised after a level

    bool IsResetCamera() const { return m_flags.resetCamera; }
    void SetIsResetCamera(bool isRaised) { m_flags.resetCamera = isRaised; }
    int ResetLevelIndex() const { return m_resetLevelIndex; }
    void SetResetLevelIndex(int level) { m_resetLevelIndex = level; }
    bool IsShowStarAnimation() const { return m_flags.showStarAnimation; }
    void SetIsShowStarAnimation(bool isRaised) { m_flags.showStarAnimation = isRaised; }
    int LevelIndex() const { return m_levelIndex; }
    void SetLevelIndex(int level) { m_levelIndex = level; }
    int StarCount() const { return m_starCount; }
    void SetStarCount(int stars) { m_starCount = stars; }
    bool IsShowNextLevel() const { return m_flags.showNextLevel; }
    void SetIsShowNextLevel(bool isRaised) { m_flags.showNextLevel = isRaised; }
    bool IsShowChooseLevelScene() const { return m_flags.showChooseLevelScene; }
    void SetIsShowChooseLevelScene(bool isRaised) { m_flags.showChooseLevelScene = isRaised; }

    // --- Moments at which an ad would fit. The main screen shows none.

    bool IsShowAdInterstitial() const { return m_flags.showAdInterstitial; }
    void SetIsShowAdInterstitial(bool isRaised) { m_flags.showAdInterstitial = isRaised; }
    bool IsShowLevelFailAdInterstitial() const { return m_flags.showLevelFailAdInterstitial; }
    void SetIsShowLevelFailAdInterstitial(bool isRaised) { m_flags.showLevelFailAdInterstitial = isRaised; }

private:
    struct Flags
    {
        bool showMessageScene = false;
        bool showFacebookConnect = true;
        bool resetCamera = false;
        bool showStarAnimation = false;
        bool showNextLevel = false;
        bool showChooseLevelScene = false;
        bool showAdInterstitial = true;
        bool showLevelFailAdInterstitial = false;
    };

    // Each returns whether it was due.
    bool TryLogout();
    bool TryPrizeWheel();
    bool TryInbox();
    bool TrySendSeconds();
    bool TryLimitedOffer();
    bool TryConnectPrompt();
    bool TryStarAnimation();
    bool TryNewLevelAnimation();

    void ResetCameraIfAsked();
    void OpenStartPopupIfAsked();
    void ShowMissionCheck(const engine::Handle<MainScene>& mainScene, int level);
    void FinishAnimation();

    Flags m_flags;
    bool m_isLogout = false;
    Vantrel::SceneData m_messageSceneData;
    int m_resetLevelIndex = 0;
    int m_levelIndex = 0;
    int m_starCount = 0;
};
