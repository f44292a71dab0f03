/*
 * Moves the current account forward by writing its records directly and then saving them, so that
 * no level or tutorial has to be played. Each setter changes the account in memory first and names
 * in its save mask what to write. The level functions read the level tables, so these must be
 * loaded by then.
 */
#include "support/PlayerSetup.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/platform/Clock.h"

int FirstLevelOf(int city)
{
    // Counts up until the table reaches the city, which relies on cities not falling from one
    // level to the next. With cities 0, 0, 1, 1 for levels 0 to 3, city 1 gives level 2.
    int level = 0;
    while (DataMgr::Instance().Level(level).city < city)
        ++level;
    return level;
}

void WinLevelsBelow(int level)
{
    const DataMgr& tables = DataMgr::Instance();
    CurrentAccount().mCityUnlockInfo().SetCityUnlocked(tables.Level(level).city);
    // The given level itself is left alone: 3 wins levels 0, 1 and 2, and 0 wins none.
    for (int won = 0; won < level; ++won)
        CurrentAccount().mPlayerLevelInfo().UpdateLevel(won, 1, tables.PairsForStars(won, 1));
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::All);
}

namespace
{

constexpr int kEveryFlag = ~0;

void RaiseBaseTutorial(LocalAccount& account)
{
    account.mTutorialInfo().StepMap().RaiseAll(kEveryFlag);
    account.mTutorialInfo().UnlockMap().RaiseAll(kEveryFlag);
}

} // namespace

void FinishTutorials()
{
    LocalAccount& account = CurrentAccount();
    RaiseBaseTutorial(account);
    account.mMissionTutorialInfo().StepMap().RaiseAll(kEveryFlag);
    account.Save(SaveMask::TutorialInfo | SaveMask::MissionTutorialInfo);
}

void FinishBaseTutorial()
{
    RaiseBaseTutorial(CurrentAccount());
    CurrentAccount().Save(SaveMask::TutorialInfo);
}

void MarkDailyPromptsSeen()
{
    const engine::DateTime now = engine::Clock::Instance().Now();
    LocalAccount& account = CurrentAccount();
    account.mPlayerBaseInfo().SetLastShowMiniGameTime(now);
    account.mPlayerBaseInfo().SetLastShowSendSecondTime(now);
    account.mPlayerBaseInfo().SetLastFacebookConnectTime(now);
    account.mRechargeActivityInfo().SetLastPopupActivityTime(now);
    account.Save(SaveMask::PlayerBaseInfo | SaveMask::RechargeActivityInfo);
}
