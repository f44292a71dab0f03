/*
 * Shows the prize that the wheel has just stored and, on OK, closes itself and then the wheel
 * beneath it.
 */
#include "map/wheel/MiniGameResult.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "map/wheel/MiniGameScene.h"
#include "map/wheel/WheelAward.h"

using namespace Vantrel;

MiniGameResult::MiniGameResult() : Popup(std::string(MiniGameScene::kCacheGroup), "UI/MiniGame/mini_game_result") {}

void MiniGameResult::Create()
{
    Popup::Create();
    AddButtonAction("btn_ok", [this] { OnClose(); });
}

void MiniGameResult::Enter(const SceneData& data)
{
    Popup::Enter(data);
    const PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
    // Built from the player's record, which the wheel fills before it starts to turn, so the popup
    // needs no data passed in.
    const WheelAward award{player.MiniGameAwardType(), player.MiniGameAwardAmount()};

    const engine::NodeRef holder = Require("pan_holder");
    // Enter can run again on the same popup; without this the new prize would be added beside the
    // last one.
    RemoveAllChildren(holder);
    award.ShowOn(*this, holder);
    Require<engine::Label>("txt_you_won")
        ->SetText(Text(award.IsReshuffle() ? "minigame_win_reshuflle" : "mingame_win_time", award.amount));
}

void MiniGameResult::OnClose()
{
    Close(false);
    // A message that came during the spin may lie between the two.
    SceneManager& scenes = SceneManager::Instance();
    // Looked up by name, because the wheel need not be the popup directly below.
    scenes.ClosePopup(*scenes.GetScene("MiniGameScene"), true);
}
