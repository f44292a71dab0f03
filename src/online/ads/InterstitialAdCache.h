#pragma once

#include "online/ads/ADManager.h"
#include "sdk/AdNetworks.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Keeps one ad loading or ready for each of a network's ad ids, and replaces it once it has been shown.
class InterstitialAdCache
{
public:
    using AdLocation = ADManager::AdLocation;

    virtual ~InterstitialAdCache() = default;

    virtual void Cache();
    void CacheById(const std::string& id, bool isNew);
    // The location's first id that is ready. The ones before it start loading again.
    std::optional<std::string> GetCachedId(AdLocation location);
    bool IsIdCached(const std::string& id) const;
    bool HasCached(AdLocation location) { return GetCachedId(location).has_value(); }
    // Calls back with true when the ad has been closed, or at once with false when none is ready.
    void Show(AdLocation location, ADManager::Callback callback);
    void CheckState();

protected:
    // What the network and its reports are called in app events and in the log.
    struct Names
    {
        std::string event;
        std::string log;
        std::string loaded;
        std::string failed;
    };

    explicit InterstitialAdCache(Names names) : m_names(std::move(names)) {}

    void AddId(const std::string& id, std::initializer_list<AdLocation> locations);

    // Null on a platform without the network's SDK.
    virtual std::unique_ptr<sdk::InterstitialAd> CreateAd(const std::string& id, sdk::AdReports reports) = 0;
    // Gets only ads that CreateAd has made.
    virtual void LoadAd(const std::string& id, sdk::InterstitialAd& ad) = 0;

private:
    sdk::InterstitialAd* FindAd(const std::string& id) const;
    sdk::AdReports ReportsFor(const std::string& id);
    void OnClosed(const std::string& id);

    Names m_names;
    std::vector<std::string> m_idList;
    std::map<AdLocation, std::vector<std::string>> m_idListMap;
    std::map<std::string, std::unique_ptr<sdk::InterstitialAd>> m_interstitialAdMap;
    std::map<std::string, ADManager::Callback> m_callbackMap;
};
