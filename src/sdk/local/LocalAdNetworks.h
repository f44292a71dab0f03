#pragma once

#include "sdk/AdNetworks.h"

// Both ad networks show the same plain placeholder. Their ads load while the device is online, if they have any.
namespace sdk::local
{

class LocalSocialAdNetwork final : public SocialAdNetwork
{
public:
    explicit LocalSocialAdNetwork(bool hasAds) : m_hasAds(hasAds) {}

    std::unique_ptr<Ad> CreateInterstitial(const std::string& placementId, AdReports reports) override;

private:
    bool m_hasAds;
};

class LocalSecondAdNetwork final : public SecondAdNetwork
{
public:
    explicit LocalSecondAdNetwork(bool hasAds) : m_hasAds(hasAds) {}

    std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId, AdReports reports) override;

private:
    bool m_hasAds;
};

} // namespace sdk::local
