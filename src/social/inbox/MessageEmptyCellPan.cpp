/*
 * Builds the single cell of an empty inbox, whose gift button closes the inbox and then opens the
 * choice of gifts.
 */
#include "social/inbox/MessageEmptyCellPan.h"

#include "framework/scenes/SceneManager.h"

using namespace Vantrel;

engine::NodeRef MessageEmptyCellPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    Instantiate(scene, parent, kMould);
    // The mould also has a button for inviting friends, which is kept hidden here.
    Require("btn_invite_friends")->SetActive(false);
    Scene::AddButtonAction(ObjectInstance(), "btn_send_gift", [this] {
        SceneManager::Instance().ClosePopup(OwnerScene(), false);
        SceneManager::Instance().PushScene("InventoryChooseGift");
    });
    return ObjectInstance();
}
