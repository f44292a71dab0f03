/*
 * Holds one ad per id and moves it through creation, loading, showing and replacement. GetCachedId
 * picks a ready ad for a location, Show stores the caller's callback under that ad's id, and the
 * ad's closing report leads to OnClosed, which runs the callback and starts a new ad. Ids must be
 * added before Cache is called, since it walks the list that AddId fills.
 */
#include "online/ads/InterstitialAdCache.h"

#include "framework/Log.h"
#include "online/facebook/FacebookManager.h"

#include <utility>

#include <fmt/format.h>

void InterstitialAdCache::AddId(const std::string& id, std::initializer_list<AdLocation> locations)
{
    m_idList.push_back(id);
    for (const AdLocation location : locations)
        m_idListMap[location].push_back(id);
}

void InterstitialAdCache::Cache()
{
    for (const std::string& id : m_idList)
        CacheById(id, true);
}

void InterstitialAdCache::CacheById(const std::string& id, bool isNew)
{
    // With isNew an existing ad is replaced; without it the ad is kept and merely loaded again, or
    // created if there is none.
    if (isNew || !FindAd(id))
        m_interstitialAdMap[id] = CreateAd(id, ReportsFor(id));

    // CreateAd may have returned null, in which case there is nothing to load and the id stays not
    // ready.
    if (sdk::InterstitialAd* ad = FindAd(id))
    {
        GameUtils::Log(fmt::format("{} LoadAd: {}", m_names.log, id));
        LoadAd(id, *ad);
        GameUtils::LogFacebookEvent("EventCache" + m_names.event);
    }
}

std::optional<std::string> InterstitialAdCache::GetCachedId(AdLocation location)
{
    // Ids are tried in the order they were added. If the first is not loaded and the second is,
    // the first starts loading again and the second is returned.
    for (const std::string& id : m_idListMap[location])
    {
        if (IsIdCached(id))
            return id;
        CacheById(id, false);
    }
    return std::nullopt;
}

bool InterstitialAdCache::IsIdCached(const std::string& id) const
{
    const sdk::InterstitialAd* ad = FindAd(id);
    if (!ad)
        return false;

    GameUtils::Log(fmt::format("{} IsIdCached: {} IsLoaded: {}", m_names.log, id, ad->IsLoaded()));
    return ad->IsLoaded();
}

void InterstitialAdCache::Show(AdLocation location, ADManager::Callback callback)
{
    if (const auto id = GetCachedId(location))
    {
        // Stored before the ad is shown, because the closing report finds the callback by this id.
        m_callbackMap[*id] = std::move(callback);
        FindAd(*id)->Show();
    }
    else if (callback)
        callback(false);
}

void InterstitialAdCache::CheckState()
{
    for (const std::string& id : m_idList)
    {
        // Reloads only ads that exist; an id without one is skipped, not created.
        if (sdk::InterstitialAd* ad = FindAd(id); ad && !ad->IsLoaded())
            LoadAd(id, *ad);
    }
}

sdk::InterstitialAd* InterstitialAdCache::FindAd(const std::string& id) const
{
    const auto found = m_interstitialAdMap.find(id);
    // Null both for an id that was never cached and for one whose ad could not be created.
    return found == m_interstitialAdMap.end() ? nullptr : found->second.get();
}

sdk::AdReports InterstitialAdCache::ReportsFor(const std::string& id)
{
    const auto onLoaded = [this, id] {
        GameUtils::LogFacebookEvent("EventCache" + m_names.event + "Success");
        GameUtils::Log(fmt::format("{} {}: {} {}", m_names.log, m_names.loaded, FindAd(id)->IsLoaded(), id));
    };
    const auto onFailedToLoad = [this](const std::string& error) {
        GameUtils::LogFacebookEvent("EventCache" + m_names.event + "Failed");
        GameUtils::Log(fmt::format("{} {}: {}", m_names.log, m_names.failed, error));
    };
    // The id is copied because the report dies with its ad.
    return {onLoaded, onFailedToLoad, [this, id] { OnClosed(std::string(id)); }};
}

void InterstitialAdCache::OnClosed(const std::string& id)
{
    // The exchange empties the entry before the call, so a callback runs for one closing only. It
    // may be empty when the caller gave none.
    if (const ADManager::Callback callback = std::exchange(m_callbackMap[id], nullptr))
        callback(true);
    // The used ad is destroyed before its successor is created; CacheById alone would create the
    // new one while the old still existed.
    m_interstitialAdMap.erase(id);
    CacheById(id, true);
}
