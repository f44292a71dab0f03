#pragma once

#include "framework/scenes/Scene.h"

// The title screen: play, connect to friends, sign in to play games. Play logs in when it can, and enters the game
// either way.
class StartScene final : public Vantrel::Scene
{
public:
    static constexpr std::string_view kMould = "UI/Login/start";

    StartScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override { HideAndFreeGroup(); }

private:
    void SetUpPlayGames();
    void OnPlay();
    void OnFacebook();
    void EnterGame();
    void UpdateFacebookButtonState();

    engine::LabelRef m_strFacebook;
    engine::ButtonRef m_btnPlay;
    engine::ButtonRef m_btnFacebook;
    engine::ButtonRef m_btnGooglePlay;
    engine::LabelRef m_txtLanguage;
};
