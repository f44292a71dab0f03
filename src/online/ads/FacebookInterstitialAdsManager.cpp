/*
 * Supplies the shared ad cache with the social network's single placement, which serves every
 * location except Video. Caching up front depends on a server switch.
 */
#include "online/ads/FacebookInterstitialAdsManager.h"

#include "framework/Settings.h"
#include "framework/scenes/Scene.h"
#include "online/server/ServerConfig.h"

FacebookInterstitialAdsManager::FacebookInterstitialAdsManager()
    : InterstitialAdCache({"Facebook", "FacebookAd", "InterstitialAdDidLoad", "InterstitialAdDidFailWithError"})
{
    AddId(Vantrel::Settings::Instance().Text("socialAdPlacementId"),
          {AdLocation::Continue, AdLocation::Replay, AdLocation::Close});
}

void FacebookInterstitialAdsManager::Cache()
{
    // Only the exact value "0" turns this off; with any other value the ads are loaded.
    if (ServerConfig::Instance().Item("enableFacebookInterstitialAds") != "0")
        InterstitialAdCache::Cache();
}

std::unique_ptr<sdk::InterstitialAd> FacebookInterstitialAdsManager::CreateAd(const std::string& id,
                                                                              sdk::AdReports reports)
{
    auto* network = engine::Services::Find<sdk::SocialAdNetwork>();
    // Without an ad the cache finds nothing ready here, so ADManager moves on to the second
    // network.
    if (!network)
        return nullptr;

    auto ad = network->CreateInterstitial(id, std::move(reports));
    // The ad is tied to the popup canvas here, before the cache calls LoadAd on it.
    ad->Register(engine::Node::Find(Vantrel::Canvases::Popup));
    return ad;
}

void FacebookInterstitialAdsManager::LoadAd(const std::string&, sdk::InterstitialAd& ad)
{
    // The cast holds because the cache passes in only ads made by CreateAd above.
    static_cast<sdk::SocialAdNetwork::Ad&>(ad).Load();
}
