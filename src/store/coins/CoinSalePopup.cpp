/*
 * Common ground for popups that sell coins: it fetches the store's packs when needed and runs the
 * countdown of an offer.
 */
#include "store/coins/CoinSalePopup.h"

#include "data/records/RechargeActivityInfo.h"
#include "data/save/PrefStoreManager.h"
#include "framework/scenes/SceneManager.h"
#include "online/login/LoginGuard.h"
#include "online/platform/AppCenter.h"
#include "online/platform/pay/PayCenter.h"

#include <algorithm>

using namespace OstCommon;
using namespace Vantrel;

void CoinSalePopup::Exit()
{
    // The timer's onTick belongs to the popup, so it stops before the popup exits.
    StopOfferCountdown();
    Popup::Exit();
}

bool CoinSalePopup::IsOnStack(std::string_view sceneClassName)
{
    const std::vector<std::string> popups = SceneManager::Instance().PopupNames();
    return std::find(popups.begin(), popups.end(), sceneClassName) != popups.end();
}

void CoinSalePopup::WithCatalogue(engine::Action showPacks)
{
    // With packs at hand, showPacks runs before this method returns; otherwise it runs later, and
    // just if the popup is still open.
    if (!PayCenter::Instance().CurrentStore().PayItems().empty())
        return showPacks();

    const PayCenter::SuccessHandler onArrived = Guard([this, showPacks](const engine::Json&) {
        if (IsOpen())
            showPacks();
    });
    GameUtils::SyncCallProtocol([onArrived] {
        PayCenter& payCenter = PayCenter::Instance();
        // Init comes after the sync and before the request for the packs, which needs the pay
        // address.
        payCenter.Init(AppCenter::Instance().PayUrl());
        payCenter.GetPayItem(payCenter.CurrentStore(), onArrived);
    });
}

void CoinSalePopup::StartOfferCountdown(engine::Action onTick)
{
    const std::int64_t ticksLeft = CurrentAccount().mRechargeActivityInfo().GetRemaingActivityTime();
    m_timer = engine::MakeOwned<CountDownTimer>(ticksLeft / engine::TimeSpan::kTicksPerMillisecond);
    m_timer->Start(std::move(onTick), {});
}
