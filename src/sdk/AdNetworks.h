#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk
{

// What an ad object tells the game: later, on the main thread, and never once the object has been released.
struct AdReports
{
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onClosed;
};

// One full-screen ad, good for one showing. Destroying it releases it, also from inside one of its own reports.
class InterstitialAd
{
public:
    virtual ~InterstitialAd() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The social network's ad network.
class SocialAdNetwork
{
public:
    class Ad : public InterstitialAd
    {
    public:
        // The object of the engine through which the ad reports; it does not load without one.
        virtual void Register(engine::Handle<engine::Object> host) = 0;
        virtual void Load() = 0;
    };

    virtual ~SocialAdNetwork() = default;

    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& placementId, AdReports reports) = 0;
};

// The second ad network, which also supplies the video.
class SecondAdNetwork
{
public:
    struct AdRequest
    {
        std::vector<std::string> keywords;
    };

    class Ad : public InterstitialAd
    {
    public:
        virtual void Load(const AdRequest& request) = 0;
    };

    virtual ~SecondAdNetwork() = default;

    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId, AdReports reports) = 0;
};

} // namespace sdk
