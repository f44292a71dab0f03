/*
 * Turns the state of the running game into JSON without changing the scene or the board. State
 * sums up scenes, login, account and level; Tree lists the nodes that Sight finds visible; Tiles
 * lists the tiles of the current board. Tree and Tiles pass each item to a Describe overload,
 * which adds its place in the window, so a caller can pick a point to tap from the answer.
 */
#include "driver/Reports.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "driver/BoardSight.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Dialogs.h"
#include "level/LevelManager.h"
#include "level/board/Level.h"
#include "online/login/StartAndLoginManager.h"

using engine::Json;

namespace Reports
{
namespace
{

// An empty name becomes null, so a caller can tell it from a real name.
Json NameOrNull(const std::string& name)
{
    return name.empty() ? Json() : Json(name);
}

Json Describe(engine::Node& node)
{
    const engine::Rect rect = Sight::WindowRectOf(node);
    const engine::LabelRef label = node.GetComponent<engine::Label>();
    Json description = Json::Object({{"name", node.Name()}, {"path", node.Path()}});
    // The order is left, top, width, height, each rounded by itself. A left edge of 10.4 and a
    // width of 20.4 give 10 and 20, though the right edge at 30.8 would round to 31.
    description.Set("rect", Json::Array({std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                                         std::lround(rect.Height())}));
    // Nodes without a label have no "text" key at all, while "overflows" is present for them too,
    // as false.
    if (label)
        description.Set("text", label->Text());
    description.Set("tappable", Sight::IsTappable(node));
    description.Set("overflows", label && label->Overflows());
    return description;
}

Json Describe(const Level& board, const Tile& tile)
{
    const engine::Vec2 at = Sight::PointOnTile(board, tile);
    return Json::Object({{"index", tile.Index},
                         {"face", tile.Face},
                         {"x", tile.CellX},
                         {"y", tile.CellY},
                         {"z", tile.CellZ},
                         {"free", tile.IsInFreeList},
                         {"removed", tile.IsRemoved},
                         {"at", Json::Array({std::lround(at.x), std::lround(at.y)})}});
}

Json LevelStateOrNull()
{
    // The state is named only while a level exists; otherwise the answer is null.
    const LevelManager& levels = LevelManager::Instance();
    return levels.CurrentLevel() ? Json(LevelManager::NameOf(levels.CurrentLevelState())) : Json();
}

} // namespace

Json State()
{
    const Vantrel::SceneManager& scenes = Vantrel::SceneManager::Instance();
    // Asking must not load the account earlier than the game itself would.
    const auto* store = engine::Services::Find<PrefStoreManager>();
    // Without a store the account stays null, and lives, coins and levelUnlocked are reported as
    // null rather than as zero.
    const LocalAccount* account = store ? &store->DefaultAccount() : nullptr;
    return Json::Object({{"scene", NameOrNull(scenes.CurrentSceneName())},
                         {"popups", Json::ArrayOf(scenes.PopupNames())},
                         {"topmost", NameOrNull(scenes.TopmostSceneName())},
                         {"waiting", UIUtils::IsShowWaiting()},
                         {"login", StartAndLoginManager::Instance().IsLogin()},
                         {"lives", account ? Json(account->mPlayerBaseInfo().Lives()) : Json()},
                         {"coins", account ? Json(account->mPlayerBaseInfo().Coins()) : Json()},
                         {"levelUnlocked", account ? Json(account->mPlayerLevelInfo().LevelUnlocked()) : Json()},
                         {"levelState", LevelStateOrNull()}});
}

Json Tree()
{
    Json nodes = Json::Array();
    for (const engine::NodeRef& node : Sight::VisibleNodes())
        nodes.Add(Describe(*node));
    return Json::Object({{"nodes", std::move(nodes)}});
}

Json Tiles()
{
    const engine::Handle<Level> board = LevelManager::Instance().CurrentLevel();
    if (!board)
        throw DriverError("no level is loaded");

    Json tiles = Json::Array();
    // Removed tiles are not filtered out here; the "removed" flag tells them apart.
    for (const Tile* tile : board->Tiles())
        tiles.Add(Describe(*board, *tile));
    return Json::Object({{"tiles", std::move(tiles)}});
}

} // namespace Reports
