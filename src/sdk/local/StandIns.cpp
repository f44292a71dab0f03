#include "sdk/local/StandIns.h"

#include "engine/platform/JavaBridge.h"
#include "sdk/StorePlugin.h"
#include "sdk/local/LocalAdNetworks.h"
#include "sdk/local/LocalReporting.h"
#include "sdk/local/LocalSocialNetwork.h"
#include "sdk/local/LocalStore.h"
#include "sdk/local/Stage.h"

using engine::Services;

namespace sdk::local
{

void InstallStandIns(const StandInOptions& options)
{
    Services::Install(std::make_unique<Stage>(options));

    const bool isOnline = !options.servicesUrl.empty();
    const bool hasAds = isOnline && options.settings["standInAds"].AsBool();
    Services::Install<SocialNetwork>(
        std::make_unique<LocalSocialNetwork>(isOnline ? options.servicesUrl + "social/" : ""));
    Services::Install<SocialAdNetwork>(std::make_unique<LocalSocialAdNetwork>(hasAds));
    Services::Install<SecondAdNetwork>(std::make_unique<LocalSecondAdNetwork>(hasAds));
    Services::Install<PlayGames>(std::make_unique<LocalPlayGames>());
    Services::Install<PurchaseAnalytics>(std::make_unique<LocalPurchaseAnalytics>());
    engine::JavaBridge::Instance().Register(StorePlugin::kJavaClass, std::make_shared<LocalStore>(options.settings));
}

} // namespace sdk::local
