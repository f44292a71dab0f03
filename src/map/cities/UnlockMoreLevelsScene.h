#pragma once

#include "framework/scenes/Popup.h"

// The popup at a city's shut gate: the wait that is left, the friends' tickets and the price in coins, or a plain
// Unlock when the gate opens for free. Which of the two is settled on entry.
//
// Data: "city" (int).
class UnlockMoreLevelsScene final : public Vantrel::Popup
{
public:
    UnlockMoreLevelsScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;

private:
    void ShowTickets(bool canUnlock);
    void UpdateCountdown();

    void OnUnlock();
    void OnBuy();
    void Buy();
    void Spend();
    void OnAsk();
    void WelcomeToCity();

    int TicketCount() const { return static_cast<int>(m_ticketSenders.size()); }
    int Price() const;
    // By the tickets that the game server has heard of.
    int ServerTicketCount() const;
    void ShowPrice(int price);

    int m_city = 0;
    int m_shownPrice = 0;
    std::vector<std::string> m_ticketSenders;
    engine::LabelRef m_txtTime;
};
