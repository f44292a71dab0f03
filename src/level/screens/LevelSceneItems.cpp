/*
 * Runs the hint button and the two item panels of the in-level screen: the player's own items and
 * friends' gifts. CreateItemButtons binds the widgets once, and InitItemButtons deals the owned
 * gifts onto the slots at every level start. Presses go to LevelManager through the member
 * pointers in the tables, while counts are read from the account each time they are shown. Ids are
 * looked up in m_selfItemControls and then in m_giftItemControls, which holds only gifts that are
 * on a slot.
 */
#include "level/screens/LevelScene.h"

#include "data/records/PlayerItems.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Effects.h"
#include "framework/ui/Sprites.h"
#include "level/LevelManager.h"
#include "level/LevelSprites.h"
#include "level/board/Level.h"

#include <fmt/format.h>

using namespace engine;

// A friend's gift. Each can be used once a level, however many the player has.
struct LevelScene::Gift
{
    std::string_view id;
    // Replaces the item's picture on the slot once the gift has been used.
    std::string_view usedPicture;
    void (LevelManager::*use)();
};

namespace
{

struct Booster
{
    std::string_view id;
    std::string_view button;
    std::string_view badge; // in "txt_..._amount" and "img_..._plus_btn"
    void (LevelManager::*use)();
};

// One row is all that a booster needs here: CreateItemButtons derives its widgets and its action
// from it. The badge "3sec", for example, leads to "txt_3sec_amount" and "img_3sec_plus_btn",
// which the mould must contain.
constexpr std::array kBoosters{
    Booster{ItemType::AutoHint3S, "btn_3sec_prompt", "3sec", &LevelManager::UseAutoHint3S},
    Booster{ItemType::ShowBlockedTiles, "btn_show_block", "block", &LevelManager::UseShowBlocked},
    Booster{ItemType::Shuffle, "btn_shuffle", "shuffle", &LevelManager::UseShuffle},
    Booster{ItemType::Add60Seconds, "btn_add_60seconds", "60secs", &LevelManager::UseAdd60Secs}};

int CountOf(std::string_view itemId)
{
    return CurrentAccount().mPlayerItems().GetItemCount(itemId);
}

SpritePtr ButtonPicture(std::string_view name)
{
    return UIUtils::GetButtonSprite(name, LevelScene::kCacheGroup);
}

} // namespace

void LevelScene::CreateItemButtons()
{
    m_btnPrompt = Require<Button>("btn_prompt");
    m_btnSwitch = Require<Button>("btn_switch");
    m_selfItemsAnimator = Require<Animator>("pan_prop_self");
    m_giftItemsAnimator = Require<Animator>("pan_prop_gift");
    AddButtonAction(m_btnPrompt, [] { LevelManager::Instance().UseHint(); });
    AddButtonAction(m_btnSwitch, [this] { SwitchItems(); });

    for (const Booster& booster : kBoosters)
    {
        const ItemControl control{Require<Button>(booster.button),
                                  Require<Label>(fmt::format("txt_{}_amount", booster.badge)),
                                  Require<Image>(fmt::format("img_{}_plus_btn", booster.badge))};
        // The map's keys are views, so an id must refer to text that outlives the screen, as these
        // constants do.
        m_selfItemControls[booster.id] = control;
        AddButtonAction(control.m_btnItem, [use = booster.use] { (LevelManager::Instance().*use)(); });
    }
    // Slots belong to no particular gift yet; PlaceGift assigns them at each level start. The null
    // plus picture is what UpdateItemCount tests for.
    for (int slot = 1; slot <= kGiftSlotCount; ++slot)
    {
        m_giftItemControlList[slot - 1] = {Require<Button>(fmt::format("btn_gift_item{}", slot)),
                                           Require<Label>(fmt::format("txt_gift_item{}_count", slot)), nullptr};
    }
}

void LevelScene::InitItemButtons()
{
    constexpr std::array kGifts{
        Gift{ItemType::Surprise, "btn_game_scene_any_prop_gray", &LevelManager::UseSurprise},
        Gift{ItemType::UndoRemove, "btn_game_scene_undo_gary", &LevelManager::UseUndo},
        Gift{ItemType::MagicWand, "btn_game_scene_magic_solve_gray", &LevelManager::UseMagicWand},
        Gift{ItemType::Add20Seconds, "btn_game_scene_add_20sec_gary", &LevelManager::UseAdd20Secs}};

    // Emptied before dealing, because PlaceGift takes the size of this map as the next free slot.
    m_giftItemControls.clear();
    for (const ItemControl& slot : m_giftItemControlList)
        slot.m_btnItem->SetActive(false);
    for (const Gift& gift : kGifts)
    {
        // Gifts the player lacks take no slot, so the row has no gaps: with only UndoRemove and
        // Add20Seconds owned, they land on slots 1 and 2.
        if (CountOf(gift.id) > 0)
            PlaceGift(gift);
    }
    m_btnSwitch->SetActive(!m_giftItemControls.empty());

    // Comes after the gifts are placed, since a gift's count can be written only once its id is in
    // the map.
    RefreshItemCount();
    // A level always opens on the player's own items, whichever panel was showing before.
    ShowItemPanel(true, "init_show", "init_hide");
    EnableHintButton(true);
}

void LevelScene::PlaceGift(const Gift& gift)
{
    // Read before the insertion below raises the size: the first gift gets index 0, the second
    // index 1. There are as many slots as gifts in the table, so the index stays in range.
    const ItemControl& slot = m_giftItemControlList.at(m_giftItemControls.size());
    m_giftItemControls[gift.id] = slot;
    slot.m_btnItem->SetActive(true);
    // The same button may have been disabled by a gift used in the level before.
    slot.m_btnItem->SetEnabled(true);
    SetButtonPicture(slot.m_btnItem, UIUtils::GetItemSprite(gift.id, kCacheGroup));
    // The gift is captured by value, because the table it comes from is local to InitItemButtons.
    AddButtonAction(slot.m_btnItem, [this, gift] { OnUseGift(gift); });
}

void LevelScene::OnUseGift(const Gift& gift)
{
    LevelManager& manager = LevelManager::Instance();
    // A refused press leaves the gift usable. The order matters: the current level is only touched
    // once a level is known to be under way, and only for an undo.
    if (!manager.IsLevelUnderWay() || (gift.id == ItemType::UndoRemove && !manager.CurrentLevel()->CanUndo()))
        return;
    (manager.*gift.use)();

    const ButtonRef& button = m_giftItemControls.at(gift.id).m_btnItem;
    button->SetEnabled(false);
    SetButtonPicture(button, ButtonPicture(gift.usedPicture));
    // Stays on the used button until the next level start or the exit frees it.
    m_toBeFreedSceneNodes.push_back(
        UIUtils::PlayAnimMould(&button->GetNode(), "UI/GameScene/prop_gift_check_effect", 0, kCacheGroup));
}

void LevelScene::SwitchItems()
{
    ShowItemPanel(!m_isShowSelfItems, "show", "hide");
}

// Keeps the panels opposite: one gets the show clip whenever the other gets the hide clip. The
// caller picks the clips, so a level start can use a different pair from a press on the switch
// button.
void LevelScene::ShowItemPanel(bool isSelfItems, std::string_view showClip, std::string_view hideClip)
{
    m_isShowSelfItems = isSelfItems;
    m_selfItemsAnimator->Play(isSelfItems ? showClip : hideClip);
    m_giftItemsAnimator->Play(isSelfItems ? hideClip : showClip);
    SetButtonPicture(m_btnSwitch,
                     ButtonPicture(isSelfItems ? "btn_game_scene_prop_change1" : "btn_game_scene_prop_change2"));
}

void LevelScene::SetButtonPicture(const ButtonRef& button, const SpritePtr& picture)
{
    button->GetNode().GetComponent<Image>()->SetSprite(picture);
}

void LevelScene::EnableHintButton(bool isEnabled)
{
    m_btnPrompt->SetEnabled(isEnabled);
    SetButtonPicture(m_btnPrompt, ButtonPicture(isEnabled ? "btn_game_scene_prompt" : "btn_game_scene_prompt_gray"));
}

// Covers the hint and the boosters only. Gift ids fall through, as a gift's button is shown
// according to what the player owns at the level start.
void LevelScene::SwitchItemIcons(std::string_view itemId, bool show)
{
    if (itemId == ItemType::Hint)
        m_btnPrompt->SetActive(show);
    else if (m_selfItemControls.contains(itemId))
        m_selfItemControls.at(itemId).m_btnItem->SetActive(show);
}

void LevelScene::UpdateItemCount(std::string_view itemId)
{
    // An id found in neither map also ends up with the gifts, where the next check drops it.
    const ItemControls& controls = m_selfItemControls.contains(itemId) ? m_selfItemControls : m_giftItemControls;
    if (!controls.contains(itemId))
        return;

    const ItemControl& control = controls.at(itemId);
    control.m_txtItemCount->SetText(std::to_string(CountOf(itemId)));
    if (control.m_imgPlus)
        control.m_imgPlus->SetActive(CountOf(itemId) == 0);
}

void LevelScene::RefreshItemCount()
{
    for (const std::string_view itemId : PlayerItems::AllPropertyItems)
        UpdateItemCount(itemId);
}

// Null when the gift has no slot in this level, so callers must test the result.
NodeRef LevelScene::GetGiftItemButtonTransform(std::string_view itemId) const
{
    return m_giftItemControls.contains(itemId) ? &m_giftItemControls.at(itemId).m_btnItem->GetNode() : nullptr;
}

NodeRef LevelScene::GetBtnPrompt() const
{
    return &m_btnPrompt->GetNode();
}

// This getter and the two below look up the booster with at(), which throws unless
// CreateItemButtons has run.
NodeRef LevelScene::GetBtnAutoHint() const
{
    return &m_selfItemControls.at(ItemType::AutoHint3S).m_btnItem->GetNode();
}

NodeRef LevelScene::GetBtnHighlight() const
{
    return &m_selfItemControls.at(ItemType::ShowBlockedTiles).m_btnItem->GetNode();
}

NodeRef LevelScene::GetBtnReshuffle() const
{
    return &m_selfItemControls.at(ItemType::Shuffle).m_btnItem->GetNode();
}
