#pragma once

#include "framework/scenes/Scene.h"

// The first screen of every run. It finds the servers, offers a new version, fetches changed data, and loads the
// tables and texts. Without a network it goes straight on with what the device has.
class SplashScene final : public Vantrel::Scene
{
public:
    static constexpr std::string_view kMould = "UI/Login/splash";

    SplashScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void OnSocialNetworkReady();
    void CheckNewVersion();
    void CheckResourceUpdate();
    void AskToDownload(bool isForce);
    void Download();
    void ShowProgress(int index, int count);
    void Start();

    engine::SliderRef m_sliderDownload;
    engine::LabelRef m_txtDownload;
};
