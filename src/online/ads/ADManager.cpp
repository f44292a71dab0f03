/*
 * Filters requests for full-screen ads by player, location and frequency, then tries the Facebook
 * ads and falls back on AdMob. Videos skip the filter, go straight to AdMob and run their callback
 * directly. For the other locations the networks' answers are only stored by SetOutcome, and
 * DeliverOutcome passes them to the waiting callbacks on an UpdateCountdown event.
 */
#include "online/ads/ADManager.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/core/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"
#include "online/ads/AdMobManager.h"
#include "online/ads/FacebookInterstitialAdsManager.h"
#include "online/facebook/FacebookManager.h"
#include "online/server/ServerConfig.h"

#include <utility>

using namespace Vantrel;
using AdLocation = ADManager::AdLocation;

namespace
{

// The level from which a player stops counting as a beginner for this location. A server value
// goes before the game's own table.
int MinimumLevel(AdLocation location)
{
    const GameConfigRow& game = DataMgr::Instance().GameConfig();
    const ServerConfig& server = ServerConfig::Instance();

    const int afterWin = server.IntItem("facebookAdsMinLevel").value_or(game.facebookAdsMinLevel);
    if (location == AdLocation::Continue)
        return afterWin;
    // Falls back in three steps: the server's second value, the table's second value, then the
    // limit for Continue. If the server sends only "facebookAdsMinLevel" as 20 and the table has
    // no second value, both limits are 20.
    return server.IntItem("facebookAdsMinLevel2").value_or(game.facebookAdsMinLevel2.value_or(afterWin));
}

// Every so many requests show an ad; none do unless this is positive.
int Frequency(AdLocation location)
{
    const GameConfigRow& game = DataMgr::Instance().GameConfig();
    // The limit itself is no longer beginner: with a limit of 20, level 19 uses the small
    // frequency and level 20 the normal one.
    const bool isBeginner = CurrentAccount().mPlayerLevelInfo().LevelUnlocked() < MinimumLevel(location);

    const auto fromServer =
        ServerConfig::Instance().IntItem(isBeginner ? "facebookAdsFrequencySmall" : "facebookAdsFrequency");
    // An empty optional compares as less than any number, so a missing server value falls through
    // to the table just as zero or a negative one does.
    if (fromServer > 0)
        return *fromServer;
    return isBeginner ? game.facebookAdsFrequencySmall : game.facebookAdsFrequency;
}

} // namespace

void ADManager::Init()
{
    FacebookInterstitialAdsManager::Instance().Cache();
    AdMobManager::Instance().Cache();
}

bool ADManager::HasInterstitial(AdLocation location)
{
    // AdMob is asked only when the first network has nothing ready, so its reloading is not
    // triggered otherwise.
    return FacebookInterstitialAdsManager::Instance().HasCached(location) ||
           AdMobManager::Instance().HasCached(location);
}

void ADManager::ShowInterstitial(AdLocation location, Callback callback)
{
    if (!callback)
        callback = [](bool) {};

    if (location == AdLocation::Video)
        ShowVideo(std::move(callback));
    else if (CountRequest(location))
        ShowInterstitialInner(location, std::move(callback));
    else
        callback(false);
}

void ADManager::ShowVideo(Callback callback)
{
    GameUtils::LogFacebookEvent("EventShowVideo");
    AdMobManager::Instance().Show(AdLocation::Video, [callback](bool watched) {
        if (watched)
        {
            // The life is added and saved before the callback runs, so whatever the callback
            // refreshes can already count it.
            CurrentAccount().mPlayerBaseInfo().IncreaseLife(1);
            CurrentAccount().Save(SaveMask::PlayerBaseInfo);
        }
        callback(watched);
        GameUtils::LogFacebookEvent(watched ? "EventShowVideoAdMobSuccess" : "EventShowVideoFailed");
    });
}

// Returns whether this request is due an ad.
bool ADManager::CountRequest(AdLocation location)
{
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // These refusals, and the Close case below, return before the counters move, so they do not
    // shift the rhythm of later ads.
    if (player.IsPaidUser() || (location == AdLocation::Replay && player.Lives() < 1))
        return false;
    if (location == AdLocation::Close)
        return true;

    // The different starting values decide which request is first to show an ad. With a frequency
    // of 3, Continue counts 1, 2, 3 and shows on the third request, while Replay counts 0, 1, 2, 3
    // and shows on the first and the fourth.
    const int count = location == AdLocation::Continue ? m_facebookAdsCount++ : m_facebookAdsCount2++;
    const int frequency = Frequency(location);
    // The test for a positive frequency must come first, as it also keeps the remainder from
    // dividing by zero.
    return frequency > 0 && count % frequency == 0;
}

void ADManager::ShowInterstitialInner(AdLocation location, Callback callback)
{
    m_waitingCallbacks.push_back(std::move(callback));
    EventSystem::Instance().AddEventListener(Events::UpdateCountdown, this, &ADManager::DeliverOutcome);
    GameUtils::LogFacebookEvent("EventShowInterstitial");
    // Cleared before the networks are asked, because Show can answer within the call when no ad is
    // ready. Clearing it afterwards would wipe out that answer.
    m_canTriggerCallback = false;

    FacebookInterstitialAdsManager::Instance().Show(location, [this, location](bool shownByFirst) {
        if (shownByFirst)
        {
            GameUtils::LogFacebookEvent("EventShowInterstitialFacebookSuccess");
            return SetOutcome(true);
        }
        // Reached only when the first network had no ad ready; its answer is final, whether true
        // or false.
        AdMobManager::Instance().Show(location, [this](bool shown) {
            SetOutcome(shown);
            GameUtils::LogFacebookEvent(shown ? "EventShowInterstitialAdMobSuccess" : "EventShowInterstitialFailed");
        });
    });
}

void ADManager::SetOutcome(bool shown)
{
    m_innerCallbackParam = shown;
    m_canTriggerCallback = true;
}

void ADManager::DeliverOutcome()
{
    if (!m_canTriggerCallback)
        return;

    // Listener, result and list are all settled before any callback runs, since a callback may
    // request another ad. That request then registers anew and joins a fresh list, which this loop
    // does not touch.
    EventSystem::Instance().RemoveEventListener(Events::UpdateCountdown, this, &ADManager::DeliverOutcome);
    const bool shown = m_innerCallbackParam;
    for (const Callback& callback : std::exchange(m_waitingCallbacks, {}))
        engine::RunProtected([&] { callback(shown); });
}
