/*
 * Shows the friends named in the scene data side by side and offers to send them a surprise gift.
 * Enter builds the row through ShowFriends, then makes one continuation that closes the popup and
 * pushes NewAreaUnlockedScene with the same data. The close button, a sent gift and a failed one
 * share that continuation.
 */
#include "social/gifts/ReturnTheFavorScene.h"

#include "framework/scenes/SceneManager.h"
#include "social/Friends.h"
#include "social/gifts/GiftSending.h"
#include "social/gifts/ReturnFavorFriendPan.h"

using namespace Vantrel;

ReturnTheFavorScene::ReturnTheFavorScene() : Popup("return_the_favor", "UI/UnlockMoreLevelsMenu/return_the_favor") {}

void ReturnTheFavorScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    const FacebookFriendList& friends = data.Get<FacebookFriendList>("facebookFriendDataList");
    ShowFriends(friends);

    // A reply to the gift may come after the close button was used, so the open check keeps the
    // next scene from being pushed twice. The data is captured by copy because this runs after
    // Enter has returned.
    const engine::Action goOn = Guard([this, data] {
        if (!IsOpen())
            return;
        Close();
        SceneManager::Instance().PushScene("NewAreaUnlockedScene", data);
    });
    AddButtonAction("btn_close", goOn);
    AddButtonAction("btn_send", [ids = Friends::IdsOf(friends), goOn] {
        SendGiftTo(
            ids, GiftKind::Surprise,
            {.onSent = goOn, .onFailed = goOn, .onNobodyLeft = ShowDataError, .messageKey = "send_gift_surprise_desc"});
    });
}

void ReturnTheFavorScene::ShowFriends(const FacebookFriendList& friends)
{
    for (engine::NodeRef& view : m_returnFavorFriendList)
        engine::Destroy(view);
    m_returnFavorFriendList.clear();

    const engine::NodeRef holder = Require("holder_friend_icon");
    const int count = static_cast<int>(friends.size());
    for (int i = 0; i < count; ++i)
    {
        const auto pan = CreatePan<ReturnFavorFriendPan>(*this, holder->Parent());
        pan->RefreshData(*friends[i], i);
        // Centres the row: three friends stand at -1, 0 and 1 holder widths, two at -0.5 and 0.5.
        pan->ObjectInstance()->SetAnchoredPosition({holder->Size().x * static_cast<float>(2 * i - (count - 1)) / 2, 0});
        m_returnFavorFriendList.push_back(pan->ObjectInstance());
    }
}
