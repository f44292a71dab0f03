/*
 * Works out a level's icon from the player's records, the friends' scores and the level tables,
 * and turns the outcome into a sprite name.
 */
#include "map/world/LevelCondition.h"

#include "data/records/CityUnlockInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "missions/PlayerMissionInfo.h"

#include <fmt/format.h>

LevelCondition LevelCondition::Of(int level)
{
    const LocalAccount& account = CurrentAccount();
    const DataMgr& tables = DataMgr::Instance();
    PlayerLevelInfo& levels = account.mPlayerLevelInfo();
    FriendLevelInfo& friends = account.mFriendLevelInfo();

    LevelCondition condition{.isMissionLevel = account.mPlayerMissionInfo().IsMissionLevel(level)};
    const int current = levels.LevelUnlocked();
    const bool isWon = level < current;
    // The player may have reached a level whose city is still shut; it then stays Locked and keeps
    // only its mission flag.
    const bool isCurrent = level == current && account.mCityUnlockInfo().CityUnlocked() >= tables.Level(level).city;
    if (!isWon && !isCurrent)
        return condition;

    const bool friendsHavePlayed = level < friends.LevelScoreMaxList().Count();
    // A won level is to beat only if a friend's best is strictly higher, the current one if
    // friends have played it or it has no score yet.
    const bool isToBeat = isWon ? friendsHavePlayed && levels.BestScore(level) < friends.BestScore(level)
                                : friendsHavePlayed || level >= levels.ScoreList().Count();
    const bool hasPairs = level < levels.PairsList().Count();
    condition.state = isToBeat ? State::ToBeat : State::Best;
    condition.stars = hasPairs ? tables.StarsForPairs(level, levels.BestPairs(level)) : 0;
    condition.hasResult = isWon || hasPairs;
    return condition;
}

std::string LevelCondition::SpriteName() const
{
    // ToBeat with 2 stars on a mission level gives img_level_condition121.
    return fmt::format("img_level_condition{}{}{}", static_cast<int>(state), stars, isMissionLevel ? 1 : 0);
}
