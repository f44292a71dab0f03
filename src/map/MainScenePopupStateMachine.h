#pragma once

#include "engine/core/Services.h"
#include "framework/scenes/SceneData.h"

// What the main screen has to show the next time it gets control. Other features raise its one-shot flags.
class MainScenePopupStateMachine : public engine::Service<MainScenePopupStateMachine>
{
public:
    void Reinit()
    {
        m_isShowMessageScene = false;
        m_isShowFacebookConnect = true;
        m_isShowAdInterstitial = true;
    }

    bool IsLogout() const { return m_isLogout; }
    void SetIsLogout(bool isLogout) { m_isLogout = isLogout; }
    bool IsShowMessageScene() const { return m_isShowMessageScene; }
    void SetIsShowMessageScene(bool isShow) { m_isShowMessageScene = isShow; }
    const Vantrel::SceneData& MessageSceneData() const { return m_messageSceneData; }
    void SetMessageSceneData(Vantrel::SceneData data) { m_messageSceneData = std::move(data); }
    bool IsShowFacebookConnect() const { return m_isShowFacebookConnect; }
    void SetIsShowFacebookConnect(bool isShow) { m_isShowFacebookConnect = isShow; }
    bool IsShowAdInterstitial() const { return m_isShowAdInterstitial; }
    void SetIsShowAdInterstitial(bool isShow) { m_isShowAdInterstitial = isShow; }

private:
    bool m_isLogout = false;
    bool m_isShowMessageScene = false;
    Vantrel::SceneData m_messageSceneData;
    bool m_isShowFacebookConnect = true;
    bool m_isShowAdInterstitial = true;
};
