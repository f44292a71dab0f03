#pragma once

#include "data/tables/ItemData.h"
#include "engine/Forward.h"

#include <string>
#include <string_view>

// What the shop and the inventory both know about items.
namespace Wares
{

std::string Name(std::string_view id);
std::string Description(std::string_view id);

// The catalogue's store items, without the boosters that the tutorial has yet to introduce.
ItemData::List<StoreItem> OpenedStoreItems();

// Shows the item's description in a bubble over that button.
void ShowInformation(std::string_view id, const engine::NodeRef& button);

} // namespace Wares
