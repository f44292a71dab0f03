#pragma once

#include "framework/scenes/Popup.h"
#include "framework/time/CountDownTimer.h"

// What the two popups that sell coin packs share: the pay centre's catalogue and the limited offer's countdown.
class CoinSalePopup : public Vantrel::Popup
{
public:
    using Popup::Popup;

    void Exit() override;

protected:
    static bool IsOnStack(std::string_view sceneClassName);

    // Runs showPacks at once when the catalogue is there, or else when it has arrived and the popup is still open.
    void WithCatalogue(engine::Action showPacks);

    // The callback runs at every tick until the countdown is stopped, or the popup closes.
    void StartOfferCountdown(engine::Action onTick);
    void StopOfferCountdown() { m_timer.reset(); }
    bool IsCountingDown() const { return static_cast<bool>(m_timer); }

private:
    engine::Owned<Vantrel::CountDownTimer> m_timer;
};
