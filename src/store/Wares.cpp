/*
 * Looks up the texts of items and filters the store's list by what the tutorial has unlocked.
 */
#include "store/Wares.h"

#include "data/records/TutorialInfo.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/Scene.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"

#include <array>

using namespace Vantrel;

namespace
{

using UnlockType = TutorialInfo::UnlockType;

struct Lesson
{
    std::string_view itemId;
    UnlockType unlock;
};

// Ties an item to the tutorial unlock that opens it. An item missing here counts as opened, so a
// new booster with a lesson needs its own entry.
constexpr std::array kLessons{
    Lesson{ItemType::AutoHint3S, UnlockType::AutoHint}, Lesson{ItemType::ShowBlockedTiles, UnlockType::Highlight},
    Lesson{ItemType::Shuffle, UnlockType::Reshuffle}, Lesson{ItemType::Add60Seconds, UnlockType::Add60Seconds}};

bool IsOpened(std::string_view id)
{
    for (const Lesson& lesson : kLessons)
        if (lesson.itemId == id)
            return CurrentAccount().mTutorialInfo().IsUnlock(lesson.unlock);
    return true;
}

} // namespace

namespace Wares
{

std::string Name(std::string_view id)
{
    // The key is a prefix and the id: "abc" looks up "name_abc", and Description "desp_abc".
    return Text("name_" + std::string(id));
}

std::string Description(std::string_view id)
{
    return Text("desp_" + std::string(id));
}

ItemData::List<StoreItem> OpenedStoreItems()
{
    ItemData::List<StoreItem> items = ItemData::Instance().StoreItems();
    // Erases from a local copy, so the catalogue stays whole.
    std::erase_if(items, [](const auto& item) { return !IsOpened(item->Id); });
    return items;
}

void ShowInformation(std::string_view id, const engine::NodeRef& button)
{
    UIUtils::ShowTooltips({}, button, Description(id));
}

} // namespace Wares
