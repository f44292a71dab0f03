#pragma once

#include "social/gifts/Gift.h"
#include "social/picker/FriendSelectScene.h"

// A picker that offers the friends who have had no gift today, and sends them one.
class GiftPicker : public FriendSelectScene
{
protected:
    void Offer(GiftKind kind);

private:
    void OnDone(const std::vector<std::string>& friendIds) override;

    GiftKind m_kind = GiftKind::Life;
};

// Sends lives, in the hope of getting some back.
class AskForLifeFriendScene final : public GiftPicker
{
    void PreEnter(const Vantrel::SceneData& data) override;
};

// Sends the item whose id is "type". An item that is no gift is offered to nobody.
class SendGiftScene final : public GiftPicker
{
    void PreEnter(const Vantrel::SceneData& data) override;
};
