#include "driver/Reports.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "driver/Sight.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"

using engine::Json;

namespace Reports
{
namespace
{

Json NameOrNull(const std::string& name)
{
    return name.empty() ? Json() : Json(name);
}

Json Describe(engine::Node& node)
{
    const engine::Rect rect = Sight::WindowRectOf(node);
    const engine::LabelRef label = node.GetComponent<engine::Label>();
    Json description = Json::Object({{"name", node.Name()}, {"path", node.Path()}});
    description.Set("rect", Json::Array({std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                                         std::lround(rect.Height())}));
    if (label)
        description.Set("text", label->Text());
    description.Set("tappable", Sight::IsTappable(node));
    description.Set("overflows", label && label->Overflows());
    return description;
}

} // namespace

Json State()
{
    const Vantrel::SceneManager& scenes = Vantrel::SceneManager::Instance();
    // Asking must not load the account earlier than the game itself would.
    const auto* store = engine::Services::Find<PrefStoreManager>();
    const LocalAccount* account = store ? &store->DefaultAccount() : nullptr;
    return Json::Object({{"scene", NameOrNull(scenes.CurrentSceneName())},
                         {"popups", Json::ArrayOf(scenes.PopupNames())},
                         {"topmost", NameOrNull(scenes.TopmostSceneName())},
                         {"waiting", UIUtils::IsShowWaiting()},
                         {"login", StartAndLoginManager::Instance().IsLogin()},
                         {"lives", account ? Json(account->mPlayerBaseInfo().Lives()) : Json()},
                         {"coins", account ? Json(account->mPlayerBaseInfo().Coins()) : Json()},
                         {"levelUnlocked", account ? Json(account->mPlayerLevelInfo().LevelUnlocked()) : Json()}});
}

Json Tree()
{
    Json nodes = Json::Array();
    for (const engine::NodeRef& node : Sight::VisibleNodes())
        nodes.Add(Describe(*node));
    return Json::Object({{"nodes", std::move(nodes)}});
}

} // namespace Reports
