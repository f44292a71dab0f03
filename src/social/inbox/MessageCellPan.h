#pragma once

#include "data/social/AcceptedRequests.h"
#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"
#include "social/inbox/AppRequest.h"

// One request in the inbox. Answering takes the row away at once, but what it carries arrives only once the social
// network has deleted the request, so that nothing can be accepted twice.
class MessageCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/MessageMenu/message_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const AppRequest& request, engine::Action removeRow);

private:
    void ShowChallenge(const FacebookFriendData& sender, int level);
    void ShowTicketAsk(const FacebookFriendData& sender);
    void ShowGift(const FacebookFriendData& sender, const Gift& gift);
    void ShowOther(const FacebookFriendData& sender);
    void ShowTitle(const std::string& title) const;
    void ShowIcon(std::string_view imageName, std::string_view spriteName) const;
    void OfferAnswer(std::string_view button, std::string_view labelKey, AcceptedRequest acceptance);
    void Dismiss() const;

    AppRequest m_request;
    engine::Action m_removeRow;
};
