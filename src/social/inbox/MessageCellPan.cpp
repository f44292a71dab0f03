/*
 * Draws one request as an inbox row and wires its buttons. RefreshData chooses one of four layouts
 * by what the request can be accepted as, and each layout sets a title and two pictures. Layouts
 * with something to accept go through OfferAnswer, which ties a button to an AcceptedRequest and
 * hands it to Acceptances::Accept on a tap. The close button goes to Dismiss, which deletes the
 * request without accepting it.
 */
#include "social/inbox/MessageCellPan.h"

#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "framework/ui/Sprites.h"
#include "online/facebook/FacebookManager.h"
#include "social/Friends.h"
#include "social/gifts/Gift.h"
#include "social/inbox/Acceptances.h"
#include "store/Wares.h"

#include <fmt/format.h>

using namespace Vantrel;
using engine::Image;

namespace
{

// The two buttons are "btn_" and their labels "txt_" followed by these.
constexpr std::string_view kMainAnswer = "accept_send_notify";
constexpr std::string_view kAcceptOnly = "accept_only_ok";

} // namespace

engine::NodeRef MessageCellPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    return Instantiate(scene, parent, kMould);
}

void MessageCellPan::RefreshData(const AppRequest& request, engine::Action removeRow)
{
    // The row keeps its own copy because its remover erases the scene's entry, while the answer
    // still needs the request.
    m_request = request;
    m_removeRow = std::move(removeRow);
    // Wired before the sender is looked up, so that a row whose sender is not found can still be
    // dismissed.
    Scene::AddButtonAction(ObjectInstance(), "btn_close", [this] { Dismiss(); });

    // The friend lists may have been dropped since the row was planned.
    const FacebookFriendPtr sender = FacebookManager::Instance().GetFriendById(request.senderId);
    if (!sender)
        return;

    // Whatever passes none of the three accept tests falls through to ShowOther, which offers no
    // answer.
    if (const std::optional<int> level = request.ChallengeLevel())
        ShowChallenge(*sender, *level);
    else if (request.IsTicketAsk())
        ShowTicketAsk(*sender);
    else if (const Gift* gift = request.GiftHeld())
        ShowGift(*sender, *gift);
    else
        ShowOther(*sender);
}

void MessageCellPan::ShowChallenge(const FacebookFriendData& sender, int level)
{
    ShowTitle(Text("message_title_beaten", Friends::ShortName(sender.Name), level + 1));
    Friends::ShowPicture(Require<Image>("img_head_icon"), sender.Url);
    Friends::ShowOwnPicture(Require<Image>("img_item_icon"));

    // The title shows level + 1, but the answer keeps the level as it came, since that is what the
    // challenge screen is given later.
    OfferAnswer(kMainAnswer, "ok", {.kind = std::string(AcceptedRequest::kChallenge), .level = level});
}

// The pictures swap places here: the ticket stands where other rows show the sender, and the
// sender where they show the item. The object id goes into the answer so that the ticket sent back
// matches what was asked for.
void MessageCellPan::ShowTicketAsk(const FacebookFriendData& sender)
{
    ShowTitle(Text("message_title_ticket", Friends::ShortName(sender.Name)));
    ShowIcon("img_head_icon", "icon_message_ticket");
    Friends::ShowPicture(Require<Image>("img_item_icon"), sender.Url);
    OfferAnswer(kMainAnswer, "accept_and_notify",
                {.kind = std::string(AcceptedRequest::kTicketAsk), .objectId = m_request.objectId});
}

void MessageCellPan::ShowGift(const FacebookFriendData& sender, const Gift& gift)
{
    // A life is not a ware, so its name comes from the texts and its sprite is the heart; other
    // gifts go by their item id and key.
    const std::string giftName = gift.IsLife() ? Text("life") : Wares::Name(gift.itemId);
    ShowTitle(Text("message_title_gift", Friends::ShortName(sender.Name), giftName));
    Friends::ShowPicture(Require<Image>("img_head_icon"), sender.Url);
    ShowIcon("img_item_icon", fmt::format("icon_message_{}", gift.IsLife() ? "heart" : gift.key));

    // Accepting without a gift in return is offered for each gift, whether or not the sender may
    // get one today.
    OfferAnswer(kAcceptOnly, "accept_only", {.kind = std::string(gift.key)});
    // Alone, it takes the main button's place.
    if (!Friends::IsGiftableToday(sender))
        return Require("btn_accept_only_ok")
            ->SetAnchoredPosition(Require("btn_accept_send_notify")->AnchoredPosition());
    // Reached only while the sender may still get a gift today. The isSentBack mark makes the
    // hand-over send a gift of the same kind back, after the player's own has been saved.
    OfferAnswer(kMainAnswer, "accept_and_send", {.kind = std::string(gift.key), .isSentBack = true});
}

// A ticket is credited before the inbox opens, and anything else means nothing to the game.
void MessageCellPan::ShowOther(const FacebookFriendData& sender)
{
    const bool isTicket = m_request.IsTicketGift();
    ShowTitle(Text(isTicket ? "message_title_ticket_sent" : "message_title_unknown", Friends::ShortName(sender.Name)));
    Friends::ShowPicture(Require<Image>("img_head_icon"), sender.Url);
    ShowIcon("img_item_icon", isTicket ? "icon_message_ticket" : "envelope");
}

void MessageCellPan::ShowTitle(const std::string& title) const
{
    Require<engine::Label>("txt_message_title")->SetText(title);
}

// In place of a framed portrait.
void MessageCellPan::ShowIcon(std::string_view imageName, std::string_view spriteName) const
{
    const auto image = Require<Image>(imageName);
    image->SetSprite(UIUtils::GetIconSprite(spriteName, OwnerScene().CacheGroupName()));
    // The frame is looked up from this image's own parent, so that the other picture in the row
    // keeps its frame.
    image->GetNode().Parent()->Require("frame")->SetActive(false);
}

// One suffix finds both widgets: "accept_only_ok" gives btn_accept_only_ok and txt_accept_only_ok.
// The acceptance carries only what its kind needs; Acceptances::Accept adds the request's id and
// sender.
void MessageCellPan::OfferAnswer(std::string_view button, std::string_view labelKey, AcceptedRequest acceptance)
{
    const auto widget = Require<engine::Button>(fmt::format("btn_{}", button));
    widget->SetActive(true);
    Require<engine::Label>(fmt::format("txt_{}", button))->SetText(Text(labelKey));
    Scene::AddButtonAction(widget, [this, acceptance = std::move(acceptance)] {
        m_removeRow();
        Acceptances::Accept(m_request, acceptance);
    });
}

// No answer is recorded, so what the request carries is not credited. A request without an id just
// loses its row.
void MessageCellPan::Dismiss() const
{
    m_removeRow();
    m_request.Delete();
}
