/*
 * One table holds the names of each gift, and the lookups search it by kind, key or item. The
 * results point into that constant table, so they stay valid for the whole run.
 */
#include "social/gifts/Gift.h"

#include "data/records/PlayerAchievements.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/ItemType.h"

namespace
{

constexpr std::array kGifts = {
    Gift{GiftKind::Life, "life", {}, {}},
    Gift{GiftKind::Surprise, "surprise", ItemType::Surprise, "btn_game_scene_any_prop"},
    Gift{GiftKind::Seconds, "seconds", ItemType::Add20Seconds, "btn_game_scene_add_20sec"},
    Gift{GiftKind::MagicWand, "magic_wand", ItemType::MagicWand, "btn_game_scene_magic_solve"},
    Gift{GiftKind::Undo, "undo", ItemType::UndoRemove, "btn_game_scene_undo"}};

template <class Value>
const Gift* FindBy(Value Gift::*member, Value value)
{
    for (const Gift& gift : kGifts)
        if (gift.*member == value)
            return &gift;
    return nullptr;
}

} // namespace

const Gift& Gift::Of(GiftKind kind)
{
    // Takes the row for granted: a new GiftKind needs one in kGifts before it may be asked for
    // here.
    return *FindBy(&Gift::kind, kind);
}

const Gift* Gift::FindByKey(std::string_view key)
{
    return FindBy(&Gift::key, key);
}

const Gift* Gift::FindByItem(std::string_view itemId)
{
    // The row for a life has an empty item id, so an empty argument would otherwise find it.
    return itemId.empty() ? nullptr : FindBy(&Gift::itemId, itemId);
}

void Gift::CountForAchievements(int count) const
{
    CurrentAccount().mPlayerAchievements().AddAchievementProgressByType(
        IsLife() ? AchievementType::SendLives : AchievementType::SendGifts, count);
}
