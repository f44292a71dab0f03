/*
 * Supplies the shared ad cache with AdMob's ad ids and with the creation and loading of its ads.
 */
#include "online/ads/AdMobManager.h"

#include "framework/Settings.h"

AdMobManager::AdMobManager() : InterstitialAdCache({"AdMob", "AdMob", "OnAdLoaded", "OnAdFailedToLoad"})
{
    const Vantrel::Settings& settings = Vantrel::Settings::Instance();
    // The order is the order of preference: the spare id is used only while the first is not
    // ready.
    for (const char* unit : {"adUnitId", "spareAdUnitId"})
        AddId(settings.Text(unit), {AdLocation::Continue, AdLocation::Replay, AdLocation::Close});
    AddId(settings.Text("videoAdUnitId"), {AdLocation::Video});
}

std::unique_ptr<sdk::InterstitialAd> AdMobManager::CreateAd(const std::string& id, sdk::AdReports reports)
{
    auto* network = engine::Services::Find<sdk::SecondAdNetwork>();
    if (!network)
        return nullptr;

    // LoadAd looks this request up with at(), which throws for an unknown id, so it must be stored
    // when the ad is made.
    m_adRequestMap[id] = {};
    return network->CreateInterstitial(id, std::move(reports));
}

void AdMobManager::LoadAd(const std::string& id, sdk::InterstitialAd& ad)
{
    static_cast<sdk::SecondAdNetwork::Ad&>(ad).Load(m_adRequestMap.at(id));
}
