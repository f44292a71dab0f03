/*
 * Presents the limited offer in layouts that the account's offer record may name, with built-in
 * ones to fall back on. The popup's layout is settled in the constructor and the cells' in Create,
 * which leaves the cells hidden. They are filled once the catalogue is there, and only then does
 * the countdown start.
 */
#include "store/coins/RechargeActivityScene.h"

#include "data/records/AccountBaseInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/mould/Mould.h"
#include "engine/ui/Label.h"
#include "framework/scenes/MouldManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "online/platform/pay/PayCenter.h"
#include "store/coins/RechargeActivityCell.h"

#include <algorithm>

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr const char* kCacheGroup = "rechargeActivity";
constexpr const char* kLayoutFolder = "UI/RechargeActivity/";
constexpr int kCellCount = 3;

RechargeActivityInfo& Offer()
{
    return CurrentAccount().mRechargeActivityInfo();
}

// A guest has no name to be greeted by.
std::string PlayerName()
{
    const std::string name = CurrentAccount().mAccountBaseInfo().Name();
    return name.empty() ? Text("nameless_player") : name;
}

// Builds a short-lived sample of the layout to search it, and takes the answer before destroying
// the sample. A layout that cannot be found counts as lacking the control.
bool HasControl(const std::string& mouldPath, std::string_view control)
{
    const MouldPtr mould = MouldManager::Instance().GetMould(mouldPath, kCacheGroup);
    if (!mould)
        return false;

    const NodeRef sample = mould->Instantiate();
    const bool hasControl = static_cast<bool>(sample->FindDescendant(control));
    sample->Destroy();
    return hasControl;
}

// The name comes from the server: it must stay in the folder, and name a layout of the kind that has that control.
std::string LayoutPath(const std::string& name, const std::string& defaultName, std::string_view control)
{
    // With the default "recharge_activity_menu", a name such as "summer" is looked up, while an
    // empty name, the default itself or "../summer" leads to the default without loading a sample.
    const bool isOther = !name.empty() && name != defaultName && name.find_first_of("/\\") == std::string::npos;
    return kLayoutFolder + (isOther && HasControl(kLayoutFolder + name, control) ? name : defaultName);
}

} // namespace

// The base class needs the path before any member exists, so free functions work it out. The
// control asked for is one that Create binds a handler to.
RechargeActivityScene::RechargeActivityScene()
    : CoinSalePopup(kCacheGroup, LayoutPath(Offer().MenuMouldName(), "recharge_activity_menu", "btn_view_more"))
{}

void RechargeActivityScene::Create()
{
    CoinSalePopup::Create();
    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_view_more", [] { SceneManager::Instance().PushScene("CoinStoreScene"); });

    // The popup's layout supplies holder1 to holder3, one for each cell.
    const std::string cellPath = LayoutPath(Offer().CellMouldName(), "recharge_activity_cell1", "btn_buy_now");
    for (int number = 1; number <= kCellCount; ++number)
        m_cells.push_back(CreatePan<RechargeActivityCell>(*this, Require("holder" + std::to_string(number)), cellPath));
}

void RechargeActivityScene::Enter(const SceneData& data)
{
    CoinSalePopup::Enter(data);
    Require<Label>("txt_congratulations_name")->SetText(Text("congratulations_name", PlayerName()));
    WithCatalogue([this] { FillCells(); });
}

void RechargeActivityScene::FillCells()
{
    const std::vector<std::string>& onSale = DataMgr::Instance().GameConfig().productIdOnSale;
    // Without products on sale the cells stay hidden and no countdown starts.
    if (onSale.empty())
        return;

    const OstCommon::IAPStore& store = OstCommon::PayCenter::Instance().CurrentStore();
    // The shorter list sets the limit: of five ids the first three are shown, and with two ids the
    // third cell stays hidden. A null result for an id hides that cell.
    for (std::size_t i = 0; i < std::min(onSale.size(), m_cells.size()); ++i)
        m_cells[i]->RefreshData(store.FindPayItem(onSale[i]));
    StartOfferCountdown([this] { OnTimerUpdate(); });
    // Writes the time at once instead of leaving the label as it is until the first tick.
    OnTimerUpdate();
}

void RechargeActivityScene::OnTimerUpdate() const
{
    Require<Label>("txt_count_down")->SetText(Offer().GetRemaingActivityTimeString());
}
