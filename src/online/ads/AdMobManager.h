#pragma once

#include "engine/core/Services.h"
#include "online/ads/InterstitialAdCache.h"

// The ads of the second network: two interstitials for when the first network has none, and the video.
class AdMobManager final : public InterstitialAdCache, public engine::Service<AdMobManager>
{
public:
    AdMobManager();

private:
    std::unique_ptr<sdk::InterstitialAd> CreateAd(const std::string& id, sdk::AdReports reports) override;
    void LoadAd(const std::string& id, sdk::InterstitialAd& ad) override;

    std::map<std::string, sdk::SecondAdNetwork::AdRequest> m_adRequestMap;
};
