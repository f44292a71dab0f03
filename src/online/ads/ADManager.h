#pragma once

#include "engine/core/Object.h"
#include "engine/core/Services.h"

#include <functional>
#include <vector>

// Decides whether a full-screen ad is due, tries the two ad networks in turn and says when the ad is over.
class ADManager : public engine::Service<ADManager>, public engine::Object
{
public:
    enum class AdLocation
    {
        Continue, // the buttons of the level-won popup
        Replay,   // replaying a lost level
        Close,    // closing the level-lost popup or the video offer
        Video     // the video that earns a life
    };

    using Callback = std::function<void(bool shown)>;

    void Init();

    // Asking also starts reloading the ads that are not ready.
    bool HasInterstitial(AdLocation location);

    // The callback runs exactly once: after the ad, or at once when none is due.
    void ShowInterstitial(AdLocation location, Callback callback = {});

private:
    void ShowVideo(Callback callback);
    bool CountRequest(AdLocation location);
    void ShowInterstitialInner(AdLocation location, Callback callback);
    void SetOutcome(bool shown);
    void DeliverOutcome();

    int m_facebookAdsCount = 1;  // Continue requests so far, plus one
    int m_facebookAdsCount2 = 0; // Replay requests so far
    bool m_innerCallbackParam = false;
    bool m_canTriggerCallback = false;
    std::vector<Callback> m_waitingCallbacks;
};
