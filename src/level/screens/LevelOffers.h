#pragma once

#include "data/records/PlayActions.h"
#include "engine/audio/AudioSource.h"
#include "framework/time/CountDownTimer.h"
#include "level/screens/LevelPopup.h"

// Ten seconds in which an item, owned or bought on the spot, can rescue the level. Closing the popup or letting the
// seconds run out ends the level.
class LevelOffer : public LevelPopup
{
public:
    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
    void OnLostTop(bool isHide) override;
    void OnBecomeTop(bool needRefresh) override;
    void Exit() override;
    void DidOut() override;

protected:
    struct Terms
    {
        std::string_view mould;
        std::string_view mascotHolder;
        std::string_view mascotMould;
        std::string_view offerButton;
        std::string_view buyBadge;
        std::string_view itemId;
        PayType payType;
        KeyAction keyAction;
        ExitType exitType;
    };

    explicit LevelOffer(const Terms& terms);

    bool NeedsToBuyItem() const { return m_needBuyItem; }
    // Closes the popup and plays on.
    virtual void UseItem() = 0;

private:
    void ShowStock();
    void TakeSnapshot() const;
    void HoldCountdown(bool isHeld);
    void OnCountdown();
    void OnOffer();
    void Accept();
    void Decline();

    Terms m_terms;
    engine::LabelRef m_txtTime;
    engine::Owned<Vantrel::CountDownTimer> m_timer;
    engine::AudioSourceRef m_soundCountdown;
    bool m_isCountdownHeld = false;
    bool m_needBuyItem = false;
};

// Offers a reshuffle once the free one has been used.
class LevelPropertyShuffle final : public LevelOffer
{
public:
    LevelPropertyShuffle();

private:
    void UseItem() override;
};

// Offers another minute when the time has run out.
class LevelTimeUp final : public LevelOffer
{
public:
    LevelTimeUp();

    void Enter(const Vantrel::SceneData& data) override;

private:
    void UseItem() override;
};
