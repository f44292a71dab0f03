#pragma once

#include "engine/core/Services.h"
#include "online/ads/InterstitialAdCache.h"

// The ads of the social network's ad network, which is tried first. It has no video.
class FacebookInterstitialAdsManager final : public InterstitialAdCache,
                                             public engine::Service<FacebookInterstitialAdsManager>
{
public:
    FacebookInterstitialAdsManager();

    // Unless the server has switched these ads off.
    void Cache() override;

private:
    std::unique_ptr<sdk::InterstitialAd> CreateAd(const std::string& id, sdk::AdReports reports) override;
    void LoadAd(const std::string& id, sdk::InterstitialAd& ad) override;
};
